#pragma once

#include <string>

#include "engine/physics/tyre.h"
#include "vehicle/car/car_config.h"
#include "vehicle/damage/car_damage.h"

namespace engine {
class Assets;
}

namespace Vantor {

struct AxleData {
    bool drive = false;
    bool handBrake = true;
    float steerPercent = 0;
    float brakeTorque = 3000;  // N m on each wheel
    float antiRollBar = 0;
    float camber = 0;  // degrees shown over the whole suspension travel
    bool rigid = false;
};

struct CarSoundData {
    std::string engine = "four";  // the loops sounds/engine_<engine>_<low|medium|high>.ogg
};

// What a car's data file says. A file may name another as its "base" and then holds only what differs from it.
struct CarData {
    std::string name;
    std::string model;                 // asset path
    float mass = 0;                    // kg
    float frontWeightShare = 0.5f;     // 0..1
    float centerOfMassHeight = 0.45f;  // m
    float dragArea = 0.65f;            // m^2: drag coefficient times frontal area
    float downforce = 0;               // N at 100 m/s
    float steerWheelMaxAngle = 450;    // degrees
    bool startsRunning = true;

    EngineConfig engine;
    GearboxConfig gearbox;
    SteerConfig steer;

    AxleData frontAxle;
    AxleData rearAxle;
    engine::Suspension suspension;
    engine::FrictionCurve forwardFriction;
    engine::FrictionCurve sidewaysFriction;
    CarDamageData damage;
    CarSoundData sound;
};

// The revolutions per minute at which an engine's loops were recorded; 0 for an engine that has none.
float EngineSoundRpm(std::string_view engine);

// Data that cannot make a car that drives is a FatalError naming the file and the field.
CarData ReadCarData(const engine::Assets& assets, const std::string& path);

}  // namespace Vantor
