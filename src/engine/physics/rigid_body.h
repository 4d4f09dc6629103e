#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_pose.h"
#include "engine/scene/component.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace engine {

// Lets the physics move its object. Inside a physics step the object has the body's true pose; for the rest of the
// frame it has one between the last two steps. Setting the object's pose teleports the body.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    // The running body at or above `object`.
    static RigidBody* NearestAbove(const SceneObject& object);

    float drag = 0;             // 1/s
    float angularDrag = 0.05f;  // 1/s
    float dragArea = 0;         // m^2: drag coefficient times frontal area, for the air's resistance

    void OnEnable() override;
    void OnDisable() override;

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // Along the object's axes, in metres. Until it is set, it is the middle of the solid colliders.
    Vec3 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const { return pose_ * centerOfMass_; }
    // A kinematic body ignores forces and moves only when it is told to. Changing this stops the body.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    // The object's true pose, at any time of the frame.
    Vec3 Position() const { return TruePose().position; }
    Quat Rotation() const { return TruePose().rotation; }
    // Unlike a teleport these are drawn smoothly, and a kinematic body pushes what it meets.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // In rad/s about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    // Both act during the next step.
    void AddForce(Vec3 force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint);

    // For the rest of the physics layer. Bullet's body has its origin at the centre of mass.
    btRigidBody& Native() const { return *native_; }

private:
    friend Collider;
    friend class ContactReporter;
    friend class Physics;

    struct Part {
        Collider* collider;
        std::shared_ptr<btCollisionShape> shape;
    };

    RigidPose ObjectPose() const;
    RigidPose TruePose() const;
    bool ObjectWasMoved() const;
    void FollowObject();
    void Teleport();
    void MoveTo(const RigidPose& pose);
    void Show(float stepFraction);

    void AddPart(Collider& collider);
    void RemovePart(Collider& collider);
    Collider* PartAt(int index) const;
    void RefreshShape();
    void RebuildCompound();
    void LayOutParts();
    Bounds PartBounds() const;
    void ShiftCenterOfMass(Vec3 local);
    void ApplyMass();

    void BeginStep();
    void EndStep();

    std::vector<Part> parts_;
    std::vector<Part> compoundParts_;  // keeps alive what compound_ still points to
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> native_;
    float mass_ = 1;
    Vec3 centerOfMass_{0};
    bool centerOfMassIsSet_ = false;
    bool kinematic_ = false;
    bool partsChanged_ = false;
    bool layoutIsStale_ = false;
    RigidPose pose_;
    RigidPose stepStart_;  // the two poses that drawing blends
    RigidPose stepEnd_;
    RigidPose shown_;  // what the object was last given
    Vec3 velocityBeforeStep_{0};
};

}  // namespace engine
