#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/text/culture.h"
#include "player/profile_data.h"
#include "player/server_client.h"

struct CarSO;

struct InventoryItem {
    bool operator==(const InventoryItem&) const = default;

    std::string itemName;
    int quantity = 0;
};

// Tells the player what was paid in place of a duplicate car.
struct CompensationMessage {
    std::string message;
    engine::DateTime timestamp;
};

// The one owner of what the player has. Every change is saved at once, and the profile is uploaded soon after.
// It reads the save only when it is created, so it must not exist before the start-up loader has written that.
class InventoryManager : public engine::Component {
public:
    static inline engine::Ref<InventoryManager> Instance;

    static inline engine::Event<> OnCurrencyChanged;
    static inline engine::Event<> OnCarsChanged;
    static inline engine::Event<> OnNewItemsAdded;  // a container, a certificate or a booster

    Counts inventory;
    OwnedCars cars;                                         // call SaveCars after changing a car's levels
    std::vector<CompensationMessage> compensationMessages;  // newest first; never saved

    std::string serverUrl = endpoints::UserData;
    float syncDelay = 2.5f;  // s from the last change of a count to the upload
    bool LastConnectionStatus = true;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // A car is taken once whatever the quantity, and one that is already owned is compensated.
    void AddItem(std::string itemName, int quantity);
    // Never checks that the player holds enough.
    void RemoveItem(std::string itemName, int quantity);
    int GetCurrencyAmount(std::string_view currencyName) const { return CountOf(inventory, currencyName); }
    int GetItemQuantity(std::string_view itemName) const { return CountOf(inventory, itemName); }
    // In the catalogue, owned or not.
    int GetTotalCarsCount(std::string_view Type) const;

    void SaveInventory();
    void SaveCars();
    void SaveUsedPromoCodes(const TextList& usedPromoCodes);
    static void NotifyCarsChanged() { OnCarsChanged.Raise(); }

    // What a duplicate car pays, and what a car sells for.
    static InventoryItem Compensation(std::string_view Tier, std::string_view Type);
    void AddCompensationMessage(std::string message);
    std::vector<CompensationMessage>& GetAllCompensationMessages() { return compensationMessages; }

    // The upload

    void ScheduleSync();
    bool isSyncScheduled() const { return static_cast<bool>(delayedSync_); }
    // Probes, and uploads when connected.
    void SyncInventoryWithServer();
    engine::Task<> CheckInternetConnection(std::function<void(bool connected)> callback);
    engine::Task<> UpdateInventoryOnServer();

private:
    void AddCar(const CarSO& car);
    void CompensateFor(const CarSO& car);
    void RemoveCar(const std::string& name);
    void CountAsNew(int quantity);

    engine::Task<> SyncWithDelay();
    void SyncBeforeLeaving();
    engine::HttpForm ProfileForm() const;

    engine::TaskHandle delayedSync_;
};
