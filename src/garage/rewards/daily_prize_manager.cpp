/*
 * Fetches the server's time at the start and shows the prize panel when the stored claim date
 * differs from the server's date. Claiming adds a random amount of Gold, stores that date, hides
 * the panel and opens the win popup. GetServerTime has to set serverDate before anything calls
 * Today(), which dereferences it.
 */
#include "garage/rewards/daily_prize_manager.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "player/flat_reply.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/server_client.h"

using namespace engine;

DailyPrizeManager::ServerTimeResponse DailyPrizeManager::ServerTimeResponse::From(const FlatReply& reply) {
    return {.server_time = reply.Text("server_time")};
}

void DailyPrizeManager::Start() {
    StartTask(GetServerTime());
}

Task<> DailyPrizeManager::GetServerTime() {
    const HttpResponse response = co_await Service<ServerClient>().Get(endpoints::Time);
    // Each early exit in this task leaves serverDate empty and the panel as it was, so ClaimPrize
    // keeps doing nothing. The request is not repeated here.
    if (!response.success) co_return LogError("Ошибка получения времени с сервера: {}", response.error);
    const std::optional<FlatReply> reply = FlatReply::Parse(response.body);
    if (!reply) co_return;
    const std::optional<DateTime> time = Service<Culture>().ParseDateTime(ServerTimeResponse::From(*reply).server_time);
    if (!time) co_return LogError("Ошибка при разборе времени с сервера");
    serverDate = time;
    CheckDailyPrize();
}

void DailyPrizeManager::CheckDailyPrize() {
    Preferences& preferences = Service<Preferences>();
    const std::string today = Today();
    const std::string lastClaim = preferences.GetString(LastDailyPrizeDateKey);
    // Without a stored date, today is recorded as if already claimed. A player who first arrives
    // on day 1 sees no panel that day and gets the first offer on day 2 or later.
    if (lastClaim.empty()) {
        preferences.SetString(LastDailyPrizeDateKey, today);
        prizePanel->SetActive(false);
        return LogInfo("Данные очищены или первый вход. Награда будет доступна завтра.");
    }
    // The dates are compared as text and only for equality, so a stored date must have the format
    // that Today() produces. Missed days do not add up: after a gap of five days there is still
    // one prize.
    prizePanel->SetActive(lastClaim != today);
}

void DailyPrizeManager::ClaimPrize() {
    if (!serverDate) return;
    // Range leaves out its upper bound, so the + 1 is what makes MaxPrize itself possible: the
    // draw runs from 1 to 50.
    const int quantity = Service<Random>().Range(MinPrize, MaxPrize + 1);
    InventoryManager::Instance->AddItem(items::Gold, quantity);
    // The date stored is the one fetched at the start, even if the server's day has changed since.
    // It makes the next check on the same date hide the panel.
    Service<Preferences>().SetString(LastDailyPrizeDateKey, Today());
    prizePanel->SetActive(false);
    ShowWinPopup(ItemManager::Instance->GetItemByFileName(items::Gold), items::Gold, std::to_string(quantity));
}

void DailyPrizeManager::ShowWinPopup(const DataAsset* item, const std::string& prizeName, const std::string& quantity) {
    const Translations& translations = Service<Translations>();
    winPopupIcon->picture = ItemManager::Instance->GetItemSprite(item);
    winPopupTitleText->text = translations.Translate("Specials.DailyPrize.RewardWindow.Title");
    winPopupDesciptionText->text = translations.Translate("Specials.DailyPrize.RewardWindow.Desc");
    winPopupItemNameText->text = prizeName;
    winPopupQuantityText->text = quantity;
    winPopup->SetActive(true);
}
