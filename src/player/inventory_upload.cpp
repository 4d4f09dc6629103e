// The half of InventoryManager that keeps the server's copy of the profile current.

#include "player/inventory_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"

using namespace engine;

void InventoryManager::OnApplicationPause(bool paused) {
    if (paused) SyncBeforeLeaving();
}

void InventoryManager::OnApplicationQuit() {
    SyncBeforeLeaving();
}

// There may be little time left, so the probe is skipped unless the last one failed.
void InventoryManager::SyncBeforeLeaving() {
    // The flag starts as true, so leaving before the first probe has answered uploads directly.
    // After a failed probe it stays false until a later one succeeds, and until then leaving goes
    // through the probe.
    if (LastConnectionStatus) {
        StartTask(UpdateInventoryOnServer());
    } else {
        SyncInventoryWithServer();
    }
}

void InventoryManager::ScheduleSync() {
    // Stopping the pending wait makes a burst of changes share one upload: with a delay of 2.5 s,
    // changes at 0, 1 and 2 s lead to a single sync at 4.5 s.
    delayedSync_.Stop();
    delayedSync_ = StartTask(SyncWithDelay());
}

Task<> InventoryManager::SyncWithDelay() {
    co_await Seconds(syncDelay);
    SyncInventoryWithServer();
}

void InventoryManager::SyncInventoryWithServer() {
    StartTask(CheckInternetConnection([this](bool connected) {
        if (!connected) return LogWarning("Синхронизация не выполнена: нет стабильного интернет-соединения");
        StartTask(UpdateInventoryOnServer());
    }));
}

Task<> InventoryManager::CheckInternetConnection(std::function<void(bool)> callback) {
    // Stored before the callback runs, because SyncBeforeLeaving relies on the latest result.
    LastConnectionStatus = co_await Service<ServerClient>().CheckInternetConnection(Prober::Upload);
    callback(LastConnectionStatus);
}

Task<> InventoryManager::UpdateInventoryOnServer() {
    LogInfo("Синхронизация с сервером");
    // A snapshot taken before the request is sent. Counts that change while the reply is awaited
    // are not in it and need another sync.
    const HttpForm profile = ProfileForm();
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(serverUrl, "update_user_data", profile);
    if (!response.success) LogError("Error updating inventory on server: {}", response.error);
}

HttpForm InventoryManager::ProfileForm() const {
    const auto& preferences = Service<Preferences>();
    TextMap lotteryStates;
    // Without a saved board the map stays empty, and the field is still sent.
    if (preferences.HasKey(prefs::StartBoxLotteryState))
        lotteryStates[prefs::StartBoxLotteryState] = preferences.GetString(prefs::StartBoxLotteryState);
    // The three currencies are sent twice, inside the inventory and as fields of their own. Both
    // come from the same counts, so they agree.
    return {{"inventory", ToCompactJson(inventory)},
            {"cars", ToCompactJson(cars)},
            {"promo_codes", preferences.GetString(prefs::UsedPromoCodes, "[]")},
            {"lottery_states", ToCompactJson(lotteryStates)},
            {"gold", std::to_string(GetCurrencyAmount(items::Gold))},
            {"credits", std::to_string(GetCurrencyAmount(items::Credits))},
            {"exp", std::to_string(GetCurrencyAmount(items::FreeEXP))}};
}
