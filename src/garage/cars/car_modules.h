#pragma once

#include <optional>

#include "player/upgrade_data.h"

struct CarSO;

// What the upgrade screen and its badge know of the car they describe.
struct CarModules {
    // Each logs an error, and changes nothing, when there is no car.
    void SetCarTierLevel(const CarSO* car);
    void LoadModuleLevels(const CarSO* car);  // a car that the store has no record of is at level 0 throughout

    // 0 until levels are loaded.
    int LevelOf(UpgradeData::Module module) const { return moduleLevels ? (*moduleLevels)[module] : 0; }
    bool IsMaxed(UpgradeData::Module module) const { return LevelOf(module) >= UpgradeData::MaxLevel; }

    struct Price {
        int credits = 0;
        int gold = 0;
    };
    // None at the top level, and for a module that has no prices at this tier.
    std::optional<Price> NextPrice(const UpgradeData& prices, UpgradeData::Module module) const;
    bool IsAffordable(const UpgradeData& prices, UpgradeData::Module module, int credits) const;

    int carTierLevel = 0;
    std::optional<CarUpgradeData> moduleLevels;
};

void ReportNoSelectedCar();
