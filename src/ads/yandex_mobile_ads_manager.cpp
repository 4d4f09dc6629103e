/*
 * Holds one Yandex rewarded advertisement ready and replaces it after use. Start requests the
 * first; a successful load fills `rewardedAd` and tells the ads centre, while a failed one starts
 * a timer that asks again. ShowRewardedAd shows what is held, and both its dismissal and a failure
 * to show lead back to LoadRewardedAd. `reloadTask` is set exactly while the retry timer runs.
 * Awake must come first, as it makes the loader and captures the sender that the handlers post
 * through.
 */
#include "ads/yandex_mobile_ads_manager.h"

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace yandex_ads;

void YandexMobileAdsManager::Awake() {
    mainThreadContext = MainThread();
    RegisterSingleton(Instance, *this);
    adUnitId = Service<PublisherConfig>().adUnits.yandexRewarded;
    rewardedAdLoader.emplace(Service<MobileAds>());
    rewardedAdLoader->OnAdLoaded.Subscribe(this, &YandexMobileAdsManager::HandleAdLoaded);
    rewardedAdLoader->OnAdFailedToLoad.Subscribe(this, &YandexMobileAdsManager::HandleAdFailedToLoad);
}

void YandexMobileAdsManager::Start() {
    LoadRewardedAd();
}

void YandexMobileAdsManager::LoadRewardedAd() {
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    LogInfo("Loading Yandex rewarded ad...");
    rewardedAdLoader->LoadAd(AdRequestConfiguration::Builder(adUnitId).Build());
}

void YandexMobileAdsManager::HandleAdLoaded(const RewardedAdLoadedEventArgs& args) {
    rewardedAd = args.ad;
    LogInfo("Yandex rewarded ad loaded successfully.");
    // A loaded advertisement ends the retries, and clearing the handle lets a later failure start
    // them again.
    if (reloadTask) {
        reloadTask.Stop();
        reloadTask = {};
    }
    mainThreadContext([] {
        // Looked up when the posted work runs, since the ads centre may be gone by then.
        if (AdsManager::Instance) AdsManager::Instance->OnAdLoaded();
    });
}

void YandexMobileAdsManager::HandleAdFailedToLoad(const AdFailedToLoadEventArgs& args) {
    LogInfo("Failed to load Yandex rewarded ad: {}", args.Message);
    // A retry that fails finds the timer already running, so there is never a second one beside
    // it.
    if (!reloadTask) reloadTask = StartTask(ReloadAdAfterInterval());
}

// Each round starts the next, so with an interval of 60 a failure is retried after about 60 s, 120
// s and so on, until HandleAdLoaded stops the task.
Task<> YandexMobileAdsManager::ReloadAdAfterInterval() {
    co_await Seconds(reloadInterval);
    if (!rewardedAd) LoadRewardedAd();
    reloadTask = StartTask(ReloadAdAfterInterval());
}

void YandexMobileAdsManager::ShowRewardedAd() {
    if (!rewardedAd) return LogError("Yandex rewarded ad is not ready yet.");
    // Attached anew for each advertisement, and before Show, so that no event of the show is
    // missed.
    rewardedAd->OnAdClicked.Subscribe(this, &YandexMobileAdsManager::HandleAdClicked);
    rewardedAd->OnAdShown.Subscribe(this, &YandexMobileAdsManager::HandleAdShown);
    rewardedAd->OnAdFailedToShow.Subscribe(this, &YandexMobileAdsManager::HandleAdFailedToShow);
    rewardedAd->OnAdImpression.Subscribe(this, &YandexMobileAdsManager::HandleImpression);
    rewardedAd->OnAdDismissed.Subscribe(this, &YandexMobileAdsManager::HandleAdDismissed);
    rewardedAd->OnRewarded.Subscribe(this, &YandexMobileAdsManager::HandleRewarded);
    LogInfo("Showing Yandex rewarded ad.");
    rewardedAd->Show();
}

void YandexMobileAdsManager::HandleAdClicked() {
    LogInfo("Yandex rewarded ad clicked.");
}

void YandexMobileAdsManager::HandleAdShown() {
    LogInfo("Yandex rewarded ad shown.");
}

void YandexMobileAdsManager::HandleImpression(const ImpressionData* impression) {
    LogInfo("Impression recorded: {}", impression && !impression->rawData.empty() ? impression->rawData : "null");
}

void YandexMobileAdsManager::HandleRewarded(const Reward& reward) {
    LogInfo("Rewarded: amount = {0}, type = {1}", reward.amount, reward.type);
    mainThreadContext([this] { OnRewardEarned.Raise(); });
}

void YandexMobileAdsManager::HandleAdDismissed() {
    LogInfo("Yandex rewarded ad dismissed. Reloading ad.");
    // LoadRewardedAd destroys the very advertisement whose event is being handled, so it is
    // posted, not called from inside the handler.
    mainThreadContext([this] { LoadRewardedAd(); });
}

void YandexMobileAdsManager::HandleAdFailedToShow(const AdFailureEventArgs& args) {
    LogInfo("Failed to show Yandex rewarded ad: {}", args.Message);
    mainThreadContext([this] { LoadRewardedAd(); });
}
