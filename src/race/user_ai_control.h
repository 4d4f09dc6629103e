#pragma once

#include "vehicle/route/ai_path.h"
#include "vehicle/vehicle_controller.h"

namespace Vantor {

class CarController;

// Steers the player's car after a target that moves along a route at the car's own speed.
class UserAIControl : public engine::Component {
public:
    engine::Ref<Vantor::AIPath> AIPath;
    float Aggressiveness = 1;  // the steering's gain

    int Order() const override { return StepOrder::Drivers; }
    void Start() override;
    void FixedUpdate(float step) override;

    static engine::Vec3 RemoveYComponent(engine::Vec3 vector);

private:
    engine::Ref<CarController> carController_;
    float progressDistance_ = 0;  // m along the route
};

}  // namespace Vantor
