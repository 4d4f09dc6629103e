#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class HingeJoint;
class RigidBody;
class SceneObject;
}  // namespace engine

namespace Vantor {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

// One way in which a loose part may hang from the vehicle. Positions and the axis are in the part's own space.
struct PartJoint {
    engine::Vec3 hingeAnchor{0};
    engine::Vec3 hingeAxis{1, 0, 0};
    bool useLimits = false;
    float minLimit = 0;  // degrees
    float maxLimit = 0;
    float bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0;  // degrees
    float springForce = 0;           // N m per radian
    float springDamper = 0;          // N m s per radian
    // The wind of a fast vehicle presses the part toward the second target, harder with speed, and finally tears it
    // off.
    bool UseDetachSpeed = false;
    float springTargetPositionMaxSpeed = 0;
    float springForceMaxSpeed = 0;
    float maxDetachSpeed = 0;  // m/s
    int carDirection = 1;      // 1 when the wind comes from the front, -1 from behind
    float DetachTime = 0;      // s above maxDetachSpeed
};

// A bumper or a spoiler: hard enough hits shake it loose, so that it hangs on a hinge, and then tear it off.
class DetachableObject : public engine::Component {
public:
    struct ColliderState {
        engine::Ref<engine::Collider> collider;
        bool enabled = true;  // while the part is in its place; taken at creation. Once it is off, all are on.
    };

    float Mass = 10;  // kg, once loose
    float Drag = 0.1f;
    float AngularDrag = 0.1f;
    float LooseForce = 0;  // a hit this strong shakes it loose; 0 never
    float BreakForce = 0;  // N that the hinge bears
    std::vector<PartJoint> Joints;
    std::vector<engine::Ref<engine::SceneObject>> DamageCheckPoints;  // its own object when there are none
    bool UseLoseHealth = false;                                       // the hits add up to LooseForce
    bool DisableCollidersBeetwenLoseAndDetach = false;
    std::vector<engine::Ref<DamageableObject>> DestroyableChilds;  // killed when it comes loose
    std::vector<ColliderState> CollidersWithState;

    engine::Event<> OnLoseAction;
    engine::Event<> OnDetachAction;

    bool IsLoose() const { return isLoose_; }
    bool IsDetached() const { return isDetached_; }
    float LooseHealth() const { return looseHealth_; }
    bool ChildsIsDestroyed() const { return childsIsDestroyed_; }
    engine::HingeJoint* Hinge() const { return hinge_.Get(); }
    const PartJoint* ChosenJoint() const { return chosenJoint_; }
    float DetachTimer() const { return detachTimer_; }
    engine::Vec3 InitialPos() const { return initialPos_; }
    engine::Quat InitialRot() const { return initialRot_; }
    engine::RigidBody* RB() const { return rb_.Get(); }

    void Awake() override;
    void Update(float deltaTime) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // The strength of a hit near one of its check points.
    void SetDamageForce(float force);
    void RestoreObject();

private:
    void MakeLoose();
    void AddHinge();
    void Detach();
    void TearByWind(float deltaTime);
    void PassOn(const engine::Collision& collision, bool goesOn);

    engine::Ref<engine::RigidBody> rb_;
    bool addedBody_ = false;
    engine::Ref<engine::RigidBody> parentBody_;
    engine::Ref<VehicleDamageController> damageController_;
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::HingeJoint> hinge_;
    engine::Ref<engine::SceneObject> initialParent_;
    const PartJoint* chosenJoint_ = nullptr;
    engine::Vec3 onStartJointPos_{0};
    engine::Vec3 initialPos_{0};
    engine::Quat initialRot_ = engine::NoRotation;
    float looseHealth_ = 0;
    float detachTimer_ = 0;  // s
    bool isLoose_ = false;
    bool isDetached_ = false;
    bool childsIsDestroyed_ = false;
};

}  // namespace Vantor
