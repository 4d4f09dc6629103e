/*
 * Counts the modules of the selected car whose next level the Credits balance covers, and shows
 * the number on a badge. Three triggers lead to the count: a short delay after enabling, a new
 * selection and a change of currency. Each reloads the module levels before
 * CheckAvailableUpgrades, and the first two also reload the tier, which the price lookup depends
 * on.
 */
#include "garage/cars/upgrade_indicator_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "player/inventory_manager.h"
#include "player/items.h"
#include "player/names.h"
#include "player/selected_car_manager.h"

using namespace engine;

namespace {

constexpr float FirstCountDelay = 0.1f;  // s

}  // namespace

void UpgradeIndicatorManager::OnEnable() {
    if (const auto& selection = SelectedCarManager::Instance)
        selection->OnCarSelected.Subscribe(this, &UpgradeIndicatorManager::OnCarSelected);
    if (InventoryManager::Instance)
        InventoryManager::OnCurrencyChanged.Subscribe(this, &UpgradeIndicatorManager::ReloadOnCurrencyChanged);
    CallAfter(FirstCountDelay, [this] { Initialize(); });
}

void UpgradeIndicatorManager::OnDisable() {
    if (const auto& selection = SelectedCarManager::Instance) selection->OnCarSelected.Unsubscribe(this);
    InventoryManager::OnCurrencyChanged.Unsubscribe(this);
}

void UpgradeIndicatorManager::Initialize() {
    const auto& selection = SelectedCarManager::Instance;
    if (!selection || !selection->SelectedCar())
        return LogWarning("Не удалось инициализировать UpgradeIndicatorManager - машина не выбрана.");
    selectedCar = selection->SelectedCar();
    car_.SetCarTierLevel(selectedCar);
    LoadModuleLevels();
    CheckAvailableUpgrades();
}

void UpgradeIndicatorManager::OnCarSelected(const CarSO& car) {
    // Stored at once but read after the wait, so if two cars are selected in one frame, both tasks
    // count for the later one.
    selectedCar = &car;
    StartTask(DelayedCheckAvailableUpgrades());
}

Task<> UpgradeIndicatorManager::DelayedCheckAvailableUpgrades() {
    co_await EndOfFrame();
    car_.SetCarTierLevel(selectedCar);
    LoadModuleLevels();
    CheckAvailableUpgrades();
}

void UpgradeIndicatorManager::ReloadOnCurrencyChanged() {
    if (!selectedCar) return LogWarning("Попытка обновить уровни модулей, но машина не выбрана.");
    // The tier belongs to the car and stays; the levels may have changed since the last count.
    LoadModuleLevels();
    CheckAvailableUpgrades();
}

void UpgradeIndicatorManager::LoadModuleLevels() {
    car_.LoadModuleLevels(selectedCar);
    // Leaves out only the log line: a car without a record already has zero levels loaded.
    if (!selectedCar || !InventoryManager::Instance->cars.contains(selectedCar->name)) return;

    std::vector<std::string> pairs;
    for (const auto module : UpgradeData::Modules)
        pairs.push_back(fmt::format("[{}, {}]", UpgradeData::NameOf(module), car_.LevelOf(module)));
    LogInfo("Loaded module levels: {}", fmt::join(pairs, ", "));
}

void UpgradeIndicatorManager::CheckAvailableUpgrades() {
    if (!car_.moduleLevels) return LogWarning("moduleLevels не инициализирован или пуст");

    const int credits = InventoryManager::Instance->GetCurrencyAmount(items::Credits);
    // Each module is tested against the full balance: with 1000 Credits and two modules at 800
    // each, the badge shows 2, though only one can be paid for.
    const auto count = std::ranges::count_if(
        UpgradeData::Modules, [&](auto module) { return car_.IsAffordable(*upgradeData, module, credits); });
    LogInfo("Available upgrades: {}", count);
    garageUpgradeButtonIndicator->SetActive(count > 0);
    indicatorText->text = std::to_string(count);
}
