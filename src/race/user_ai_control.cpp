/*
 * Steers the car towards a point that runs along AIPath. Start finds the car's controller, and
 * each fixed step aims at the point and then moves it on by the distance the car covers in that
 * step. Speed is left alone; the code sets nothing but the steering.
 */
#include "race/user_ai_control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {

void UserAIControl::Start() {
    carController_ = Object().Get<CarController>();
    if (carController_ && AIPath) return;
    LogError("{}",
             carController_ ? "AIPath is not assigned." : "CarController component not found on the player object.");
    SetEnabled(false);
}

void UserAIControl::FixedUpdate(float step) {
    constexpr float Reach = 1;  // m: a target this near jumps as far ahead
    if (!AIPath || !carController_) return;

    const Vec3 target = AIPath->GetRoutePoint(progressDistance_).Position;
    const float angle = SignedAngle(ForwardAxis, Object().InverseTransformPoint(RemoveYComponent(target)), UpAxis);
    const float fullLock = carController_->SteerWheelMaxAngle;
    if (ICarControl* control = carController_->CarControl(); control && fullLock != 0) {
        // With a full lock of 30 degrees, a target 15 degrees to the side gives 0.5 before the
        // gain, which is applied after the clamp.
        control->SetHorizontal(Aggressiveness * std::clamp(angle / fullLock, -1.0f, 1.0f));
    }
    const bool reached = glm::distance(Object().Position(), target) < Reach;
    // Near the target the point jumps 1 m, so it moves on even when the car stands still on top of
    // it.
    progressDistance_ += reached ? Reach : carController_->CurrentSpeed() * step;
}

Vec3 UserAIControl::RemoveYComponent(Vec3 vector) {
    return VectorExtentions::ZeroHeight(vector);
}

}  // namespace Vantor
