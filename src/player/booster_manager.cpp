/*
 * Keeps at most one chosen booster per slot and writes each change to the preferences at once. The
 * slots hold only names; how many the player has is asked of the inventory each time, so the
 * inventory must exist before a booster is equipped, queried or used. Because a count can fall to
 * zero elsewhere, the queries check it again and empty the slot when nothing is left.
 */
#include "player/booster_manager.h"

#include "engine/scene/singleton.h"
#include "player/inventory_manager.h"
#include "player/items.h"

using namespace engine;

namespace {

constexpr char ActiveBoostersKey[] = "ActiveBoosters";

int Held(const std::string& name) {
    return InventoryManager::Instance->GetItemQuantity(name);
}

}  // namespace

void BoosterManager::Awake() {
    // Only the instance that wins the registration reads the stored slots.
    if (RegisterPersistent(Instance, *this)) LoadBoosters();
}

void BoosterManager::EquipBooster(const BoosterSO& booster) {
    if (Held(booster.name) <= 0) return LogInfo("Бустер {} не активирован, так как его нет в инвентаре.", booster.name);
    // An empty slot reads as no value, which equals no name, so the first choice falls through to
    // the activation below.
    if (BoosterIn(booster.SubType) == booster.name) {
        LogInfo("Бустер {} деактивирован.", booster.name);
        return ClearSlot(booster.SubType);
    }
    // The slot moves to the end, so the save lists the slots in the order they were last chosen.
    activeBoosters.erase(booster.SubType);
    activeBoosters[booster.SubType] = booster.name;
    LogInfo("Бустер {} активирован.", booster.name);
    SaveBoosters();
}

// Asking about a booster other than the slot's leaves the slot alone. Only a matching one that has
// run out is cleared, so this query may write to the preferences.
bool BoosterManager::IsBoosterActive(const std::string& subType, const std::string& boosterName) {
    if (BoosterIn(subType) != boosterName) return false;
    if (Held(boosterName) > 0) return true;
    ClearSlot(subType);
    LogInfo("Бустер {} деактивирован, так как его количество стало 0.", boosterName);
    return false;
}

std::optional<std::string> BoosterManager::GetActiveBooster(const std::string& subType) {
    const auto name = BoosterIn(subType);
    // Covers two cases in one return: an empty slot gives no value, and a booster still held gives
    // its name.
    if (!name || Held(*name) > 0) return name;
    LogInfo("Бустер {} отключен, так как его больше нет в инвентаре.", *name);
    ClearSlot(subType);
    return std::nullopt;
}

// The count is read before the removal and decides what follows. With 3 held, one is removed, 2
// are reported and the slot stays; with 1 held, the slot is cleared as well. An empty slot, or a
// booster no longer held, spends nothing.
void BoosterManager::UseBooster(const std::string& subType) {
    const auto name = BoosterIn(subType);
    const int count = name ? Held(*name) : 0;
    if (count <= 0) return;
    InventoryManager::Instance->RemoveItem(*name, 1);
    LogInfo("Бустер {} использован. Осталось: {}.", *name, count - 1);
    if (count > 1) return;
    LogInfo("Бустер {} отключен, так как его больше нет.", *name);
    ClearSlot(subType);
}

void BoosterManager::LoadBoosters() {
    activeBoosters = ReadStored<TextMap>(Service<Preferences>(), ActiveBoostersKey);
    LogInfo("Бустеры загружены: {}", Service<Preferences>().GetString(ActiveBoostersKey, "{}"));
}

void BoosterManager::SaveBoosters() {
    const std::string text = ToCompactJson(activeBoosters);
    Service<Preferences>().SetString(ActiveBoostersKey, text);
    Service<Preferences>().Save();
    LogInfo("Бустеры сохранены: {}", text);
}

// A stored slot with an empty name counts as an empty slot. The result is a copy, so it stays
// usable after ClearSlot erases the entry.
std::optional<std::string> BoosterManager::BoosterIn(const std::string& slot) const {
    if (!activeBoosters.contains(slot) || activeBoosters.at(slot).empty()) return std::nullopt;
    return activeBoosters.at(slot);
}

void BoosterManager::ClearSlot(const std::string& slot) {
    activeBoosters.erase(slot);
    SaveBoosters();
}
