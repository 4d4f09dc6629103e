/*
 * Runs the rewarded advertisement from button to payout. Start picks the adapter for the stored
 * region and subscribes to its reward event; the adapter reports a load through OnAdLoaded, which
 * frees the button unless a cooldown runs. ShowRewardedAd hands over to the adapter and starts the
 * cooldown at once, while the reward arrives separately through the event and is granted a frame
 * later. The button's state depends on two shared flags, isRewardedAdLoaded and isCooldownActive,
 * and the cooldown's end and the loyalty points are kept in the preferences.
 */
#include "ads/ads_manager.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "ads/google_admob_manager.h"
#include "ads/yandex_mobile_ads_manager.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/singleton.h"
#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"
#include "services/analytics.h"

using namespace engine;

namespace {

// These keys name values already stored on players' devices: under another spelling, earlier
// points and a running cooldown would no longer be found.
constexpr char LoyalityPointsKey[] = "LoyalityPoints";
constexpr char AdCooldownEndKey[] = "AdCooldownEnd";
constexpr char Placement[] = "AdsCenter";

}  // namespace

void AdsManager::Awake() {
    RegisterSingleton(Instance, *this);
}

void AdsManager::Start() {
    // Without a stored region the default is regions::Other, which leads to AdMob.
    currentRegion = Service<Preferences>().GetString(prefs::PlayerRegion, regions::Other);
    // Stays null when the chosen network's adapter has not registered itself. The rest of the
    // set-up still runs then, but no reward can arrive.
    Event<>* rewards = nullptr;
    if (IsRussia()) {
        if (YandexMobileAdsManager::Instance) rewards = &YandexMobileAdsManager::Instance->OnRewardEarned;
    } else if (GoogleAdMobManager::Instance) {
        rewards = &GoogleAdMobManager::Instance->OnRewardEarned;
    }
    if (rewards) {
        rewards->Subscribe(this, [this] { StartTask(GrantRewardRoutine()); });
    } else {
        LogError("The ads centre finds no adapter for the region {}", currentRegion);
    }

    const DataAsset* prize = ItemManager::Instance->GetItemByFileName(loyalityRewardName);
    loyalityPoints = Service<Preferences>().GetInt(LoyalityPointsKey, 0);
    if (loyalityRewardNameText)
        loyalityRewardNameText->text =
            fmt::format("x{0} {1}", loyalityRewardAmount, ItemManager::Instance->GetDisplayName(prize));
    if (loyalityRewardItemIcon) loyalityRewardItemIcon->picture = ItemManager::Instance->GetItemSprite(prize);
    // Also enables the prize button for a player who left earlier with a full bar.
    RefreshLoyalityBar();
    if (getLoyalityPrizeButton)
        getLoyalityPrizeButton->Clicked.Subscribe(
            this, [this] { GrantLoyalityReward(loyalityRewardAmount, loyalityRewardName); });

    ResumeCooldown();
}

bool AdsManager::IsRussia() const {
    return currentRegion == regions::Russia;
}

// A stored end that cannot be read, written in another culture for one, counts as no cooldown.
void AdsManager::ResumeCooldown() {
    const auto& preferences = Service<Preferences>();
    if (preferences.HasKey(AdCooldownEndKey)) {
        const std::string stored = preferences.GetString(AdCooldownEndKey);
        if (const std::optional<DateTime> end = Service<Culture>().ParseDateTime(stored)) {
            // The end is a clock time, so the time spent outside the game counts too: an end
            // stored 300 s ahead and read 210 s later leaves 90 s. Zero or less means that the
            // cooldown is over.
            const float seconds = std::chrono::duration<float>(*end - Service<Device>().Now()).count();
            if (seconds > 0) {
                cooldownRemaining = seconds;
                isCooldownActive = true;
                StartTask(CooldownTimer());
                // Returning here leaves the button to CooldownTimer, which writes the remaining
                // time on it.
                return;
            }
        } else {
            LogWarning("The end of the ad cooldown cannot be read: {}", stored);
        }
        isCooldownActive = false;
    }
    // Reached when there is no stored end, when it has passed or when it cannot be read.
    UpdateRewardButton(isRewardedAdLoaded);
}

void AdsManager::UpdateRewardButton(bool status) {
    if (!rewardedAdButton) return;
    // Both conditions must hold for the button to work. With neither an advertisement nor a
    // cooldown it says that one is loading; during a cooldown the label is left alone, because
    // CooldownTimer writes the countdown there.
    if (status && !isCooldownActive) {
        rewardedAdButton->interactable = true;
        SetButtonLabel(Service<Translations>().Translate("UI.GetBtn"));
        return;
    }
    rewardedAdButton->interactable = false;
    if (!isCooldownActive) SetButtonLabel(Service<Translations>().Translate("AdsOffers.Status.LoadingAds"));
}

void AdsManager::SetButtonLabel(const std::string& text) {
    // Callers must have checked rewardedAdButton for null, as UpdateRewardButton and CooldownTimer
    // do.
    if (Label* label = rewardedAdButton->Object().GetInChildren<Label>(Search::IncludeInactive)) label->text = text;
}

void AdsManager::OnAdLoaded() {
    // Set before the cooldown check, so that an advertisement loaded during a cooldown is
    // remembered and CooldownTimer can free the button at its end.
    isRewardedAdLoaded = true;
    if (isCooldownActive) return LogInfo("Ad loaded, but cooldown is active.");
    UpdateRewardButton(true);
}

void AdsManager::ShowRewardedAd() {
    // This refusal also keeps a second CooldownTimer from starting beside the first, since both
    // would subtract from the same cooldownRemaining.
    if (isCooldownActive) return LogInfo("Cooldown is active. Please wait before watching another ad.");
    if (!isRewardedAdLoaded) return LogInfo("Rewarded ad is not loaded yet.");
    UpdateRewardButton(false);
    if (IsRussia()) {
        if (YandexMobileAdsManager::Instance) YandexMobileAdsManager::Instance->ShowRewardedAd();
    } else if (GoogleAdMobManager::Instance) {
        GoogleAdMobManager::Instance->ShowRewardedAd();
    }
    StartCooldown();
}

// Whatever the adapter did.
void AdsManager::StartCooldown() {
    isCooldownActive = true;
    cooldownRemaining = cooldownTime;
    // The float seconds become whole milliseconds first, 300 s being 300,000 ms, so that the date
    // is not computed in float precision.
    const auto end = Service<Device>().Now() +
                     std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(cooldownTime));
    auto& preferences = Service<Preferences>();
    preferences.SetString(AdCooldownEndKey, Service<Culture>().FormatDateTime(end));
    // Saved at once, so that closing the game right after the advertisement does not lose the
    // cooldown.
    preferences.Save();
    StartTask(CooldownTimer());
}

// Counts down by frame time and rewrites the label each frame. The stored end is not read again:
// it serves only ResumeCooldown after a restart.
Task<> AdsManager::CooldownTimer() {
    while (cooldownRemaining > 0) {
        if (rewardedAdButton) {
            rewardedAdButton->interactable = false;
            SetButtonLabel(FormatTime(cooldownRemaining));
        }
        cooldownRemaining -= Time().Delta();
        co_await NextFrame();
    }
    // The flag must fall before the update, or UpdateRewardButton would keep the button disabled.
    isCooldownActive = false;
    UpdateRewardButton(isRewardedAdLoaded);
}

std::string AdsManager::FormatTime(float time) {
    // Both parts are rounded down: 299.4 s gives 4 and 59, so "04:59", and the last fraction of a
    // second shows "00:00". Minutes do not roll over into hours: 3600 s gives "60:00".
    const int minutes = static_cast<int>(std::floor(time / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
    return fmt::format("{0:02}:{1:02}", minutes, seconds);
}

Task<> AdsManager::GrantRewardRoutine() {
    LogInfo("GrantRewardRoutine started...");
    // The adapter's event returns before the inventory and the popup change.
    co_await NextFrame();
    GrantReward();
}

void AdsManager::GrantReward() {
    const DataAsset* item = ItemManager::Instance->GetItemByFileName(rewardName);
    ShowPopup(ItemManager::Instance->GetItemSprite(item), rewardName, rewardAmount, "AdsOffers.Reward.WindowTitle",
              "AdsOffers.Reward.WindowDesc");
    InventoryManager::Instance->AddItem(rewardName, rewardAmount);
    IncreaseLoyalityPoints();
    auto& analytics = Service<Analytics>();
    analytics.AdEvent(AdAction::Show, AdType::RewardedVideo, "", Placement);
    analytics.AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "", rewardName);
}

void AdsManager::IncreaseLoyalityPoints() {
    // Points stop at the maximum: at 25, a further advertisement adds none until the prize is
    // taken.
    loyalityPoints = std::min(loyalityPoints + 1, MaxLoyalityPoints);
    Service<Preferences>().SetInt(LoyalityPointsKey, loyalityPoints);
    RefreshLoyalityBar();
}

void AdsManager::RefreshLoyalityBar() {
    if (loyalitySlider) loyalitySlider->SetValue(static_cast<float>(loyalityPoints));
    // For whole points this means 25 or more.
    if (getLoyalityPrizeButton) getLoyalityPrizeButton->interactable = loyalityPoints > MaxLoyalityPoints - 1;
}

// Expects a full bar and does not check it; the prize button can be pressed only then. The points
// go from 25 to 0, and the refresh at the end disables the button again.
void AdsManager::GrantLoyalityReward(int amount, const std::string& name) {
    const DataAsset* item = ItemManager::Instance->GetItemByFileName(name);
    ShowPopup(ItemManager::Instance->GetItemSprite(item), ItemManager::Instance->GetDisplayName(item), amount,
              "AdsOffers.Loyalty.WindowTitle", "AdsOffers.Loyalty.WindowDesc");
    loyalityPoints -= MaxLoyalityPoints;
    auto& preferences = Service<Preferences>();
    preferences.SetInt(LoyalityPointsKey, loyalityPoints);
    preferences.Save();
    InventoryManager::Instance->AddItem(name, amount);
    RefreshLoyalityBar();
}

// The title and description are translation keys, while the name is shown as passed. Widgets that
// a scene leaves out are skipped, and the panel is activated last, when its contents are filled
// in.
void AdsManager::ShowPopup(const std::string& icon, const std::string& name, int amount, const char* title,
                           const char* description) {
    const auto& terms = Service<Translations>();
    if (rewardedItemAmountText) rewardedItemAmountText->text = std::to_string(amount);
    if (rewardedItemNameText) rewardedItemNameText->text = name;
    if (rewardedItemIcon) rewardedItemIcon->picture = icon;
    if (winPopupTitleText) winPopupTitleText->text = terms.Translate(title);
    if (winPopupDesciptionText) winPopupDesciptionText->text = terms.Translate(description);
    if (rewardedPopupPanel) rewardedPopupPanel->SetActive(true);
}

void AdsManager::PreloadRewardedAd() {
    // Cleared first, so that the end of a running cooldown does not free the button before the
    // next OnAdLoaded.
    isRewardedAdLoaded = false;
    UpdateRewardButton(false);
    OnRewardedAdRequest.Raise();
}

void AdsManager::OnAdCompleted() {
    // During a cooldown this still leaves the button disabled, as UpdateRewardButton checks that
    // itself.
    if (isRewardedAdLoaded) UpdateRewardButton(true);
}
