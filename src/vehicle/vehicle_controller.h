#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
class MeshRenderer;
}

namespace Vantor {

class VehicleSFX;
class Wheel;

// Within a physics step the wheels measure, then the drivers decide, then the vehicle acts.
namespace StepOrder {
inline constexpr int Wheels = -20;
inline constexpr int Drivers = -10;
}  // namespace StepOrder

// The root of anything on wheels. Its object also holds the rigid body.
class VehicleController : public engine::Component {
public:
    std::string VehicleName;
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::SceneObject> COM;  // a direct child, at the centre of mass
    // The vehicle is visible while one of these is. When there are none, its largest renderer is taken.
    std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
    engine::Ref<engine::SceneObject> FirstPersonCameraPos;
    bool IsPlayerVehicle = false;
    bool IsLocalVehicle = true;

    engine::Event<VehicleController&, const engine::Collision&> CollisionAction;
    engine::Event<VehicleController&, const engine::Collision&> CollisionStayAction;
    engine::Event<> BeforeResetVehicleAction;
    engine::Event<> AfterResetVehicleAction;

    void Awake() override;
    void FixedUpdate(float step) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // Stops the vehicle and drops it upright from two metres higher.
    virtual void ResetVehicle();
    // Repairs its damage.
    virtual void RestoreVehicle();

    // It may be asked for before creation, to change the mass.
    engine::RigidBody& RB() const;
    // Around the renderers as they were at creation, in the vehicle's own space.
    const engine::Bounds& Bounds() const { return bounds_; }
    // The longest edge of the bounds.
    float Size() const;
    // Up to half a second old.
    bool VehicleIsVisible();
    // The sound component among the children; none on a silent vehicle.
    Vantor::VehicleSFX* VehicleSFX() const;

    bool VehicleIsGrounded() const { return isGrounded_; }
    // m/s
    float CurrentSpeed() const { return currentSpeed_; }
    // In km/h or mph, as the settings say.
    float SpeedInHour() const;
    // The slide angle, from the nose to the direction of travel: -180..180 degrees, positive to the right.
    float VelocityAngle() const { return velocityAngle_; }
    float PrevVelocityAngle() const { return prevVelocityAngle_; }
    // 1 forward, -1 backward, 0 below 1 m/s.
    int VehicleDirection() const;

private:
    void MeasureBounds();
    void AddDetectionVolume();

    mutable engine::Ref<engine::RigidBody> body_;
    mutable engine::Ref<Vantor::VehicleSFX> sfx_;
    engine::Bounds bounds_;
    std::optional<double> lastCheckVisibleTime_;
    bool isVisible_ = false;
    bool isGrounded_ = false;
    float currentSpeed_ = 0;
    float velocityAngle_ = 0;
    float prevVelocityAngle_ = 0;
};

}  // namespace Vantor
