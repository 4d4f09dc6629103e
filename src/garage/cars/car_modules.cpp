/*
 * Keeps a copy of one car's tier and module levels and derives upgrade prices from the pair, so
 * both loaders must have run for the same car before a price is asked.
 */
#include "garage/cars/car_modules.h"

#include "player/inventory_manager.h"
#include "player/items.h"
#include "player/tier.h"

void ReportNoSelectedCar() {
    engine::LogError("Машина не выбрана");
}

void CarModules::SetCarTierLevel(const CarSO* car) {
    if (!car) return ReportNoSelectedCar();
    carTierLevel = RomanToInteger(car->Tier);
}

void CarModules::LoadModuleLevels(const CarSO* car) {
    if (!car) return ReportNoSelectedCar();
    const OwnedCars& owned = InventoryManager::Instance->cars;
    moduleLevels = owned.contains(car->name) ? owned.at(car->name) : CarUpgradeData{};
}

std::optional<CarModules::Price> CarModules::NextPrice(const UpgradeData& prices, UpgradeData::Module module) const {
    const UpgradeData::UpgradeCost* cost = prices.FindCost(module, carTierLevel);
    const int level = LevelOf(module);
    if (!cost || IsMaxed(module)) return std::nullopt;
    // The level reached is the index of the next stage: level 0 reads entry 0. The test above
    // keeps MaxLevel from being used as an index.
    return Price{cost->stageCashCosts[level], cost->stageGoldCosts[level]};
}

bool CarModules::IsAffordable(const UpgradeData& prices, UpgradeData::Module module, int credits) const {
    const std::optional<Price> price = NextPrice(prices, module);
    return price && price->credits <= credits;
}
