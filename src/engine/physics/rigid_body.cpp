/*
 * Couples a scene object to a Bullet body. pose_ belongs to the object's origin, whereas Bullet's
 * body sits at the centre of mass, so MoveTo and EndStep convert between the two. BeginStep sets
 * damping and air drag for a step, EndStep reads the result back, and Show writes a true or
 * blended pose to the object. shown_ remembers that pose, and a later difference counts as a
 * teleport. Added or removed colliders only mark the shape as stale until RefreshShape rebuilds
 * it.
 */
#include "engine/physics/rigid_body.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float AirDensity = 1.2f;   // kg/m^3
constexpr float LeastMass = 0.001f;  // kg
constexpr float LeastExtent = 0.1f;  // m; keeps the inertia of a thin or shapeless body above zero
constexpr bool NoChildTree = false;  // a body has few parts

// Bullet wants the share of the speed that is lost in a second.
float LossPerSecond(float drag) {
    // Bullet scales the speed by (1 - loss) to the power of the step, so this makes it decay as
    // exp(-drag x time) at any step length. A drag of 0.05 loses 0.0488 in a second.
    return 1 - std::exp(-drag);
}

}  // namespace

RigidBody::RigidBody()
    : compound_(std::make_unique<btCompoundShape>(NoChildTree)),
      native_(std::make_unique<btRigidBody>(mass_, nullptr, compound_.get())) {
    native_->setUserPointer(this);
    native_->setFriction(SurfaceFriction);
    native_->setFlags(0);  // no gyroscopic force
    native_->setActivationState(DISABLE_DEACTIVATION);
}

RigidBody::~RigidBody() = default;

RigidBody* RigidBody::NearestAbove(const SceneObject& object) {
    RigidBody* body = object.Get<RigidBody>();
    if (body && body->IsRunning()) return body;
    return object.Parent() ? NearestAbove(*object.Parent()) : nullptr;
}

void RigidBody::OnEnable() {
    Teleport();
    ApplyMass();
    Service<Physics>().Add(*this);
}

void RigidBody::OnDisable() {
    while (!parts_.empty()) parts_.back().collider->Leave();
    Service<Physics>().Remove(*this);
}

void RigidBody::SetMass(float kilograms) {
    // Bullet takes a mass of zero for a fixed body.
    mass_ = std::max(kilograms, LeastMass);
    ApplyMass();
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    // Set even when the value is unchanged, for it stops RefreshShape from centring the body on
    // its parts.
    centerOfMassIsSet_ = true;
    if (local == centerOfMass_) return;
    ShiftCenterOfMass(local);
    layoutIsStale_ = true;
}

void RigidBody::ShiftCenterOfMass(Vec3 local) {
    // The new centre is another point of the body, with its own speed if the body spins: at 2
    // rad/s about y, a shift of 0.5 m along x adds 1 m/s along -z. Read it before centerOfMass_
    // changes, as PointVelocity measures from the old centre.
    if (IsRunning()) SetVelocity(PointVelocity(pose_ * local));
    centerOfMass_ = local;
    MoveTo(pose_);
    native_->setInterpolationWorldTransform(native_->getWorldTransform());
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    SetVelocity(Vec3(0));
    SetAngularVelocity(Vec3(0));
    native_->setInterpolationWorldTransform(native_->getWorldTransform());
    ApplyMass();
    if (!IsRunning()) return;
    // Bullet sorts a body into moving and fixed ones when it is added.
    Service<Physics>().Native().removeRigidBody(native_.get());
    Service<Physics>().Native().addRigidBody(native_.get());
}

// The inertia is that of a solid box around the parts.
void RigidBody::ApplyMass() {
    const float mass = kinematic_ ? 0 : mass_;
    const Vec3 size = glm::max(PartBounds().Size(), Vec3(LeastExtent));
    const Vec3 squares = size * size;
    // For 1200 kg and a box of 2 x 1 x 4 m, the squares 4, 1, 16 give 17, 20, 5, and times 100
    // that is 1700, 2000, 500 kg m^2.
    native_->setMassProps(mass, ToBullet((Vec3(squares.x + squares.y + squares.z) - squares) * (mass / 12)));
    // Comes after setMassProps, which marks a body of zero mass as static; this replaces that
    // mark.
    native_->setCollisionFlags(kinematic_ ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    native_->updateInertiaTensor();
}

// Leaves the interpolation transform behind, and from that gap Bullet works out a kinematic body's
// velocity in the next step. Teleport closes the gap, so it gives no speed.
void RigidBody::MovePosition(Vec3 position) {
    FollowObject();
    MoveTo({position, pose_.rotation});
}

void RigidBody::MoveRotation(Quat rotation) {
    FollowObject();
    MoveTo({pose_.position, glm::normalize(rotation)});
}

Vec3 RigidBody::Velocity() const {
    return FromBullet(native_->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    native_->setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return FromBullet(native_->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    native_->setAngularVelocity(ToBullet(velocity));
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force) {
    native_->applyCentralForce(ToBullet(force));
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint) {
    FollowObject();
    native_->applyForce(ToBullet(force), ToBullet(worldPoint - WorldCenterOfMass()));
}

RigidPose RigidBody::ObjectPose() const {
    return {Object().Position(), Object().Rotation()};
}

RigidPose RigidBody::TruePose() const {
    return !IsRunning() || ObjectWasMoved() ? ObjectPose() : pose_;
}

// A change of parent disturbs the pose by rounding alone, and must not count.
bool RigidBody::ObjectWasMoved() const {
    const RigidPose pose = ObjectPose();
    const Quat turn = pose.rotation - shown_.rotation;
    // Floats are coarser far from the origin: this allows a micrometre at the origin and about a
    // millimetre 1000 m away.
    const float rounding = 1e-12f * (1 + SquaredLength(pose.position));
    return SquaredLength(pose.position - shown_.position) > rounding || glm::dot(turn, turn) > 1e-11f;
}

void RigidBody::FollowObject() {
    if (ObjectWasMoved()) Teleport();
}

void RigidBody::Teleport() {
    stepStart_ = stepEnd_ = shown_ = ObjectPose();
    MoveTo(shown_);
    native_->setInterpolationWorldTransform(native_->getWorldTransform());
}

void RigidBody::MoveTo(const RigidPose& pose) {
    pose_ = pose;
    native_->setWorldTransform(ToBullet(RigidPose{WorldCenterOfMass(), pose.rotation}));
    native_->updateInertiaTensor();
}

// Replaces whatever pose the object has, so a move from outside must be followed first. A fraction
// of 0.25 between steps at z = 10 and z = 12 shows 10.5.
void RigidBody::Show(float stepFraction) {
    if (stepFraction < 1) {
        Object().SetPose(Lerp(stepStart_.position, stepEnd_.position, stepFraction),
                         Slerp(stepStart_.rotation, stepEnd_.rotation, stepFraction));
    } else {
        Object().SetPose(pose_.position, pose_.rotation);
    }
    // Read back, not copied, so that rounding on the way through the parent does not look like a
    // move.
    shown_ = ObjectPose();
}

void RigidBody::AddPart(Collider& collider) {
    parts_.push_back({&collider, collider.shape_});
    partsChanged_ = true;
}

void RigidBody::RemovePart(Collider& collider) {
    if (std::erase_if(parts_, [&](const Part& part) { return part.collider == &collider; }) > 0) partsChanged_ = true;
}

Collider* RigidBody::PartAt(int index) const {
    return index >= 0 && index < std::ssize(parts_) ? parts_[index].collider : nullptr;
}

// Order matters: the rebuild makes the children that LayOutParts numbers, and the centre must be
// final before they are placed around it.
void RigidBody::RefreshShape() {
    if (!partsChanged_ && !layoutIsStale_) return;
    if (partsChanged_) RebuildCompound();
    if (!centerOfMassIsSet_) ShiftCenterOfMass(PartBounds().Center());
    LayOutParts();
    ApplyMass();
    partsChanged_ = layoutIsStale_ = false;
}

void RigidBody::RebuildCompound() {
    // Bullet's record of each pair refers to the parts by their number.
    btDiscreteDynamicsWorld& world = Service<Physics>().Native();
    world.getPairCache()->cleanProxyFromPairs(native_->getBroadphaseHandle(), world.getDispatcher());

    auto compound = std::make_unique<btCompoundShape>(NoChildTree);
    for (const Part& part : parts_) compound->addChildShape(btTransform::getIdentity(), part.shape.get());
    native_->setCollisionShape(compound.get());
    compound_ = std::move(compound);
    // Only now may removed shapes go, since the old compound that pointed to them is gone.
    compoundParts_ = parts_;
}

void RigidBody::LayOutParts() {
    for (int i = 0; i < std::ssize(parts_); ++i) {
        const RigidPose& placement = parts_[i].collider->placement_;
        // With the centre at y = 0.5, a collider at y = 1 lands at 0.5 in Bullet's space. The
        // bounds are worked out once, after the loop.
        compound_->updateChildTransform(i, ToBullet(RigidPose{-centerOfMass_} * placement), false);
    }
    compound_->recalculateLocalAabb();
}

Bounds RigidBody::PartBounds() const {
    std::optional<Bounds> all;
    for (const Part& part : parts_) {
        btVector3 min, max;
        part.shape->getAabb(ToBullet(part.collider->placement_), min, max);
        const Bounds bounds{FromBullet(min), FromBullet(max)};
        if (!all) all = bounds;
        all->Encapsulate(bounds);
    }
    return all.value_or(Bounds{});
}

void RigidBody::BeginStep() {
    const Vec3 velocity = Velocity();
    velocityBeforeStep_ = velocity;
    native_->setDamping(LossPerSecond(drag), LossPerSecond(angularDrag));
    // Grows with the square of the speed: 2 m^2 at 30 m/s gives 0.5 x 1.2 x 2 x 900 = 1080 N.
    AddForce(-0.5f * AirDensity * dragArea * glm::length(velocity) * velocity);
}

void RigidBody::EndStep() {
    if (!kinematic_) pose_ = FromBullet(native_->getWorldTransform()) * RigidPose{-centerOfMass_};
    stepStart_ = std::exchange(stepEnd_, pose_);
}

}  // namespace engine
