#pragma once

namespace engine {
class SceneObject;
}

namespace Vantor {

class CarController;

// How a car of the catalogue takes a crash.
struct CarDamageData {
    float damageFactor = 1;
    float deformMultiplier = 0.3f;
    float deformRadius = 3;  // m, of the hardest hit
    float glassHealth = 20;
    float lampHealth = 10;
    float engineHealth = 100;
    float wheelHealth = 100;
    float bumperMass = 8;     // kg; a spoiler weighs half as much
    float looseForce = 15;    // the hits that shake a bumper or the spoiler loose, added up
    float breakForce = 3000;  // N at which a loose part's hinge gives
    float tearSpeed = 25;     // m/s above which the wind tears a loose part off ...
    float tearTime = 1.5f;    // ... in this many seconds
};

// Gives the car built from a model its damage: the body and the panes dent, the panes and the lamps break, the
// bumpers and the spoiler come loose and then off, the engine weakens and the wheels come off. `root` holds the
// model's nodes.
void AddDamageModel(engine::SceneObject& root, CarController& car, const CarDamageData& data);

}  // namespace Vantor
