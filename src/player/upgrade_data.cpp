/*
 * Finds a module's name, price row and display row, and lets a car's separately named level fields
 * be indexed by module. The lookups by name and by level use the enum value as an unchecked table
 * index.
 */
#include "player/upgrade_data.h"

#include <algorithm>

namespace {

// Both in the order of UpgradeData::Module.
constexpr std::string_view ModuleNames[] = {"Body", "Tires", "Transmission", "Engine", "Turbo", "Intake", "Nitrous"};
// Pointers to members, so both operators share one table. An entry out of order would silently
// read and write another module's level.
constexpr int CarUpgradeData::*LevelFields[] = {&CarUpgradeData::b, &CarUpgradeData::t,  &CarUpgradeData::tr,
                                                &CarUpgradeData::e, &CarUpgradeData::tu, &CarUpgradeData::i,
                                                &CarUpgradeData::n};

}  // namespace

std::string_view UpgradeData::NameOf(Module module) {
    return ModuleNames[static_cast<int>(module)];
}

// The result points into upgradeCosts and is invalid once that vector is changed or destroyed. The
// same holds for FindInfo and moduleInfos.
const UpgradeData::UpgradeCost* UpgradeData::FindCost(Module module, int tierLevel) const {
    const auto found = std::ranges::find_if(upgradeCosts, [&](const UpgradeCost& cost) {
        return cost.tierLevel == tierLevel && cost.moduleType == module;
    });
    return found == upgradeCosts.end() ? nullptr : &*found;
}

const UpgradeData::ModuleInfo* UpgradeData::FindInfo(Module module) const {
    const auto found = std::ranges::find(moduleInfos, module, &ModuleInfo::moduleType);
    return found == moduleInfos.end() ? nullptr : &*found;
}

int& CarUpgradeData::operator[](UpgradeData::Module module) {
    return this->*LevelFields[static_cast<int>(module)];
}

int CarUpgradeData::operator[](UpgradeData::Module module) const {
    return this->*LevelFields[static_cast<int>(module)];
}
