#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collision.h"
#include "engine/physics/rigid_pose.h"
#include "engine/scene/component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

// A shape that is part of the nearest rigid body at or above its object, or else fixed in the world. It follows its
// object's pose, scale, parent and layer. Its fields are read at the next step or ray; after that, call Reshape.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger stops nothing. It senses the convex colliders, triggers included, of other bodies, and while it is on
    // a body also the fixed ones.
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    RigidBody* Body() const;
    void Reshape() { shapeIsStale_ = true; }

protected:
    struct SurfaceHit {
        float distance;
        Vec3 normal;
    };

    const btCollisionShape& Shape() const { return *shape_; }

private:
    friend class ContactReporter;
    friend class Physics;
    friend RigidBody;

    virtual std::shared_ptr<btCollisionShape> MakeShape(Vec3 scale, bool mustBeConvex) const = 0;
    // In the object's space.
    virtual Vec3 ShapeOrigin() const { return Vec3(0); }
    // In the shape's space. A ray that starts inside a convex shape does not hit it.
    virtual std::optional<SurfaceHit> CastLocal(const Ray& ray) const = 0;

    void FindBody();
    void FollowObject();
    void FollowBody();
    void Join();
    void Leave();
    void SetWorldPose(const RigidPose& pose);
    std::optional<RaycastHit> Cast(const Ray& ray);

    std::shared_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> fixedObject_;
    Ref<RigidBody> body_;
    RigidPose placement_;  // relative to the body's object; without a body, in the world
    Vec3 scale_{1};
    RigidPose worldPose_;
    Bounds worldBounds_;
    bool shapeIsStale_ = true;
};

}  // namespace engine
