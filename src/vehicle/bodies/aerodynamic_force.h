#pragma once

#include "engine/scene/component.h"

namespace Vantor {

class VehicleController;

// Pushes its vehicle at its own position and along its own axes, in proportion to the speed.
class AerodynamicForce : public engine::Component {
public:
    float MaxForvardForce = 0;  // N
    float MaxUpForce = -1000;   // N
    float MaxSpeed = 100;       // m/s, from which the force is whole

    void Awake() override;
    void FixedUpdate(float step) override;

private:
    engine::Ref<VehicleController> vehicle_;
};

}  // namespace Vantor
