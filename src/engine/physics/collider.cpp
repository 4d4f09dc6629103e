/*
 * Keeps a collider's shape, pose and bounds in step with its scene object, either as part of a
 * rigid body or as a fixed Bullet object. FindBody has to come first, because the placement that
 * FollowObject works out is relative to that body; FollowBody then carries it along as the body
 * moves. Leave and Join are the two halves of a rebuild.
 */
#include "engine/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Made of local poses alone, so that it stays exactly the same while `ancestor` moves.
RigidPose PoseBelow(const SceneObject& ancestor, const SceneObject& object) {
    // The object has to be at or below the ancestor, or the climb runs past the root. With a
    // parent scale of 2, a local offset of 1 counts as 2.
    if (&object == &ancestor) return {};
    const SceneObject& parent = *object.Parent();
    return PoseBelow(ancestor, parent) * RigidPose{parent.Scale() * object.LocalPosition(), object.LocalRotation()};
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Leave();
    Service<Physics>().Remove(*this);
}

RigidBody* Collider::Body() const {
    return RigidBody::NearestAbove(Object());
}

void Collider::FindBody() {
    RigidBody* body = Body();
    if (body == body_.Get()) return;
    // Leaves the old body while body_ still names it, and marks the shape stale so that
    // FollowObject joins the new one.
    Leave();
    body_ = body;
}

void Collider::FollowObject() {
    const SceneObject& object = Object();
    RigidPose placement = body_ ? PoseBelow(body_->Object(), object) : RigidPose{object.Position(), object.Rotation()};
    placement.position = placement * (object.Scale() * ShapeOrigin());

    // The scale is built into the shape, so a new scale needs a new shape, while a move does not.
    if (shapeIsStale_ || object.Scale() != scale_) {
        Leave();
        placement_ = placement;
        scale_ = object.Scale();
        Join();
    } else if (placement != placement_) {
        placement_ = placement;
        if (body_) {
            body_->layoutIsStale_ = true;
        } else {
            SetWorldPose(placement_);
        }
    }
}

void Collider::FollowBody() {
    if (body_) SetWorldPose(body_->pose_ * placement_);
}

void Collider::Join() {
    shapeIsStale_ = false;
    shape_ = MakeShape(glm::abs(scale_), body_ || isTrigger);
    if (body_) {
        if (!isTrigger) body_->AddPart(*this);
        return;
    }
    SetWorldPose(placement_);
    if (isTrigger) return;
    fixedObject_ = std::make_unique<btCollisionObject>();
    fixedObject_->setCollisionShape(shape_.get());
    fixedObject_->setWorldTransform(ToBullet(placement_));
    fixedObject_->setFriction(SurfaceFriction);
    fixedObject_->setUserPointer(this);
    // Bullet skips a pair when neither side is active, so a fixed object costs no contact tests
    // against sleeping bodies.
    fixedObject_->setActivationState(ISLAND_SLEEPING);
    Service<Physics>().Native().addCollisionObject(fixedObject_.get(), btBroadphaseProxy::StaticFilter,
                                                   ~btBroadphaseProxy::StaticFilter);
}

void Collider::Leave() {
    shapeIsStale_ = true;
    if (body_) body_->RemovePart(*this);
    // Bullet keeps a plain pointer, so the object leaves the world before it is destroyed.
    if (fixedObject_) Service<Physics>().Native().removeCollisionObject(fixedObject_.get());
    fixedObject_.reset();
}

void Collider::SetWorldPose(const RigidPose& pose) {
    worldPose_ = pose;
    const btTransform transform = ToBullet(pose);
    btVector3 min, max;
    shape_->getAabb(transform, min, max);
    worldBounds_ = {FromBullet(min), FromBullet(max)};
    if (!fixedObject_) return;
    fixedObject_->setWorldTransform(transform);
    Service<Physics>().Native().updateSingleAabb(fixedObject_.get());
}

std::optional<RaycastHit> Collider::Cast(const Ray& ray) {
    const Quat toLocal = Inverse(worldPose_.rotation);
    // Rotation and offset alone leave lengths unchanged, so the local distance also holds in the
    // world.
    const auto hit = CastLocal({toLocal * (ray.origin - worldPose_.position), toLocal * ray.direction, ray.length});
    if (!hit) return std::nullopt;
    return RaycastHit{this, body_.Get(), ray.origin + ray.direction * hit->distance, worldPose_.rotation * hit->normal,
                      hit->distance};
}

}  // namespace engine
