#pragma once

#include <array>
#include <string>
#include <vector>

#include "player/profile_data.h"

namespace Vantor {

class CarController;

// What each module's level does to a car. A car's data file describes it with every module at the top level.
struct UpgradeTables {
    using ByLevel = std::array<float, UpgradeData::MaxLevel + 1>;

    ByLevel bodyMultipliers{1.3f, 1.2f, 1.15f, 1.1f, 1.05f, 1};           // mass
    ByLevel tireMultipliers{0.68f, 0.78f, 0.85f, 0.92f, 0.95f, 1};        // forward friction
    ByLevel transmissionMultipliers{1.6f, 1.45f, 1.3f, 1.15f, 1.08f, 1};  // up-shift time
    ByLevel engineMultipliers{0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1};        // torque
    ByLevel turboMultipliers{0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1};            // the turbo's torque
    ByLevel intakeMultipliers{0.9f, 0.92f, 0.94f, 0.96f, 0.98f, 1};       // torque again
    ByLevel nitroMultipliers{0, 0.25f, 0.37f, 0.6f, 0.82f, 1};            // the nitrous power itself
};

// Call both before the car is activated: it takes its torque and its nitrous supply at creation.
void ApplyUpgrades(CarController& car, const CarUpgradeData& levels, const UpgradeTables& tables = {});
void ApplyTireUpgrade(CarController& car, float multiplier);

// Owned cars as two parallel lists.
struct DictionaryWrapper {
    OwnedCars ToDictionary() const;

    std::vector<std::string> keys;
    std::vector<CarUpgradeData> values;
};

}  // namespace Vantor
