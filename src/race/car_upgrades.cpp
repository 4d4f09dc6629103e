/*
 * Scales a car's settings by its upgrade levels, and builds the owned-car dictionary from parallel
 * lists. Apart from the boost power, which is assigned, the factors multiply the car's own values
 * in place, so a second ApplyUpgrades on the same car would compound them.
 */
#include "race/car_upgrades.h"

#include "engine/physics/physics_wheel.h"
#include "vehicle/car/car_controller.h"

using namespace engine;

namespace Vantor {

void ApplyUpgrades(CarController& car, const CarUpgradeData& levels, const UpgradeTables& tables) {
    constexpr float NitrousSupplyPerLevel = 0.1f;
    EngineConfig& motor = car.Engine;

    // A level outside the table makes at() throw. With the default tables, level 2 here and in the
    // next line gives 0.85 * 0.94, about 0.8 of the torque.
    motor.MaxMotorTorque *= tables.engineMultipliers.at(levels.e);
    motor.MaxMotorTorque *= tables.intakeMultipliers.at(levels.i);
    motor.ProbabilityBackfire *= static_cast<float>(levels.e) / UpgradeData::MaxLevel;

    motor.EnableTurbo = levels.tu > 0;
    if (motor.EnableTurbo) motor.TurboAdditionalTorque *= tables.turboMultipliers.at(levels.tu);

    motor.EnableBoost = levels.n > 0;
    if (motor.EnableBoost) {
        motor.BoostAdditionalPower = tables.nitroMultipliers.at(levels.n);
        motor.BoostAmount *= 1 + static_cast<float>(levels.n) * NitrousSupplyPerLevel;
    }

    car.Gearbox.ChangeUpGearTime *= tables.transmissionMultipliers.at(levels.tr);
    car.RB().SetMass(car.RB().Mass() * tables.bodyMultipliers.at(levels.b));
    ApplyTireUpgrade(car, tables.tireMultipliers.at(levels.t));
}

void ApplyTireUpgrade(CarController& car, float multiplier) {
    for (PhysicsWheel* wheel : car.Object().GetAllInChildren<PhysicsWheel>()) {
        FrictionCurve& curve = wheel->forwardFriction;
        // Scaling slips and values alike keeps the slope up to the peak: with a multiplier of
        // 0.85, a value of 1.0 at slip 0.4 becomes 0.85 at 0.34.
        curve.extremumSlip *= multiplier;
        curve.extremumValue *= multiplier;
        curve.asymptoteSlip *= multiplier;
        curve.asymptoteValue *= multiplier;
    }
}

OwnedCars DictionaryWrapper::ToDictionary() const {
    OwnedCars cars;
    // A repeated key keeps its last value; too few values make at() throw.
    for (size_t i = 0; i < keys.size(); ++i) cars[keys[i]] = values.at(i);
    return cars;
}

}  // namespace Vantor
