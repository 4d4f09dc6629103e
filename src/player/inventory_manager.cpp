/*
 * Keeps the counts of items and, apart from them, the cars owned, and stores both in the
 * preferences. Adding or removing begins with a catalogue lookup, which sends cars down their own
 * path and the rest to the counts. A car already owned is turned into currency, which comes back
 * through AddItem, and a message about it is kept. Changes are saved before the events are raised,
 * so a listener that reads the stored profile finds the new state.
 */
#include "player/inventory_manager.h"

#include <algorithm>
#include <span>

#include "engine/platform/device.h"
#include "engine/scene/singleton.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"
#include "player/tier.h"

using namespace engine;

namespace {

struct TierAmount {
    std::string_view tier;
    int amount;
};

// Tier VI begins a second rising run.
constexpr TierAmount CollectibleGold[] = {{"I", 250},   {"II", 750},   {"III", 1750},  {"IV", 3750}, {"V", 7500},
                                          {"VI", 1750}, {"VII", 2500}, {"VIII", 3750}, {"IX", 5000}, {"X", 7500}};
constexpr TierAmount PremiumCredits[] = {
    {"I", 125'000}, {"II", 275'000}, {"III", 750'000}, {"IV", 1'550'000}, {"V", 2'750'000}};
constexpr int CreditsPerTier = 125'000;

// A tier that the table does not list gives the name "Unknown" and the amount 0.
InventoryItem LookUp(std::span<const TierAmount> table, std::string_view tier, const char* itemName) {
    const auto row = std::ranges::find(table, tier, &TierAmount::tier);
    return row == table.end() ? InventoryItem{"Unknown", 0} : InventoryItem{itemName, row->amount};
}

// An item that the catalogue does not know comes in as null; dynamic_cast then gives null, and the
// answer is no.
bool IsShownInInventoryWindow(const DataAsset* item) {
    return dynamic_cast<const ContainerSO*>(item) || dynamic_cast<const CertificateSO*>(item) ||
           dynamic_cast<const BoosterSO*>(item);
}

void AnnounceIfCurrency(const DataAsset* item) {
    if (!dynamic_cast<const CurrencySO*>(item)) return;
    InventoryManager::OnCurrencyChanged.Raise();
    LogInfo("OnCurrencyChanged");
}

}  // namespace

void InventoryManager::Awake() {
    Service<Device>().runInBackground = true;
    // An instance that loses the registration leaves here, without reading the profile.
    if (!RegisterPersistent(Instance, *this)) return;
    // Counts and cars lie under separate keys, so each can be saved without writing the other.
    inventory = ReadStored<Counts>(Service<Preferences>(), prefs::Inventory);
    cars = ReadStored<OwnedCars>(Service<Preferences>(), prefs::Cars);
}

void InventoryManager::AddItem(std::string itemName, int quantity) {
    const DataAsset* item = ItemManager::Instance->GetItemByFileName(itemName);
    // A car is owned or not, so the quantity is ignored for it.
    if (const auto* car = dynamic_cast<const CarSO*>(item)) return AddCar(*car);

    // A name not held yet starts at 0 here, so new and known items take the same path.
    int& count = inventory[itemName];
    count = SaturatingAdd(count, quantity);
    SaveInventory();
    if (IsShownInInventoryWindow(item)) CountAsNew(quantity);
    AnnounceIfCurrency(item);
}

// A second copy of a car leaves the owned entry, with whatever it stores, untouched and pays
// compensation. The change is announced in both cases.
void InventoryManager::AddCar(const CarSO& car) {
    if (cars.contains(car.name)) {
        CompensateFor(car);
    } else {
        cars[car.name] = {};
        SaveCars();
    }
    NotifyCarsChanged();
}

void InventoryManager::CompensateFor(const CarSO& car) {
    // The name is an item's asset name, so the payment is an ordinary AddItem and is saved and
    // announced like one.
    const auto [itemName, amount] = Compensation(car.Tier, car.Type);
    AddItem(itemName, amount);
    LogInfo("Компенсация за {} в {} {}", car.name, amount, itemName);
    AddCompensationMessage(
        fmt::format("Компенсация за машину {} в {} {}", car.Name, Service<Culture>().Grouped(amount), itemName));
}

// Adds the quantity, not 1: three boosters added at once raise the count by 3. The count is saved
// before the event, so listeners can read it.
void InventoryManager::CountAsNew(int quantity) {
    auto& preferences = Service<Preferences>();
    preferences.SetInt(prefs::NewInventoryItemsCount,
                       SaturatingAdd(preferences.GetInt(prefs::NewInventoryItemsCount), quantity));
    preferences.Save();
    OnNewItemsAdded.Raise();
}

void InventoryManager::RemoveItem(std::string itemName, int quantity) {
    const DataAsset* item = ItemManager::Instance->GetItemByFileName(itemName);
    if (dynamic_cast<const CarSO*>(item)) return RemoveCar(itemName);
    // Returns before the lookup below, because operator[] would create an entry for the missing
    // item.
    if (!inventory.contains(itemName)) return LogWarning("Предмет не найден в инвентаре: {}", itemName);

    int& count = inventory[itemName];
    // Widened before the sign is turned, because the negative of the lowest int does not fit in an
    // int.
    count = SaturatingAdd(count, -std::int64_t{quantity});
    // An entry that runs out is erased, so taking 5 from 3 removes the item and leaves no debt.
    // The reference count is invalid from here on.
    if (count <= 0) inventory.erase(itemName);
    SaveInventory();
    AnnounceIfCurrency(item);
}

void InventoryManager::RemoveCar(const std::string& name) {
    LogInfo("Попытка продать машину{}", name);
    if (!cars.contains(name)) return LogWarning("Машина {} не найдена в инвентаре машин.", name);
    cars.erase(name);
    SaveCars();
    NotifyCarsChanged();
    LogInfo("Машина {} удалена из инвентаря.", name);
}

// Counts the cars of that type in the catalogue, not those the player owns.
int InventoryManager::GetTotalCarsCount(std::string_view Type) const {
    return static_cast<int>(std::ranges::count(ItemManager::Instance->allItems->cars, Type, &CarSO::Type));
}

void InventoryManager::SaveInventory() {
    Service<Preferences>().SetString(prefs::Inventory, ToIndentedJson(inventory));
    Service<Preferences>().Save();
    ScheduleSync();
}

void InventoryManager::SaveCars() {
    Service<Preferences>().SetString(prefs::Cars, ToIndentedJson(cars));
    Service<Preferences>().Save();
}

// The leading :: in the call picks the free function; without it the name would find this member.
void InventoryManager::SaveUsedPromoCodes(const TextList& usedPromoCodes) {
    ::SaveUsedPromoCodes(Service<Preferences>(), usedPromoCodes);
}

// For tier III a Collectible gives 1,750 gold and a Premium car 750,000 credits. Any other type is
// paid by its tier number, here 3 x 125,000 = 375,000 credits.
InventoryItem InventoryManager::Compensation(std::string_view Tier, std::string_view Type) {
    if (Type == car_types::Collectible) return LookUp(CollectibleGold, Tier, items::Gold);
    if (Type == car_types::Premium) return LookUp(PremiumCredits, Tier, items::Credits);
    return {items::Credits, RomanToInteger(Tier) * CreditsPerTier};
}

void InventoryManager::AddCompensationMessage(std::string message) {
    // Inserted at the front, so the newest message comes first.
    compensationMessages.insert(compensationMessages.begin(), {std::move(message), Service<Device>().Now()});
}
