/*
 * Keeps one AdMob rewarded advertisement ready and passes its results to the game. Start loads the
 * first; a successful load is reported to AdsManager, and closing the advertisement or failing to
 * show it loads the next. A failed load starts a timer that tries again at intervals until a load
 * succeeds. The network's callbacks only post to the main thread, where all the state here is
 * changed.
 */
#include "ads/google_admob_manager.h"

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace google_ads;

void GoogleAdMobManager::Awake() {
    mainThreadContext = MainThread();
    // An instance that is refused as the singleton stops here and gets no ad unit.
    if (!RegisterSingleton(Instance, *this)) return;
    _adUnitId = Service<PublisherConfig>().adUnits.adMobRewarded;
}

void GoogleAdMobManager::Start() {
    LoadRewardedAd();
}

void GoogleAdMobManager::LoadRewardedAd() {
    // The old advertisement is destroyed before the next is requested, so rewardedAd stays null
    // until HandleLoaded stores a new one. ReloadAdAfterInterval relies on that.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd = nullptr;
    }
    LogInfo("Loading rewarded ad...");
    RewardedAd::Load(
        Service<MobileAds>(), _adUnitId, AdRequest{},
        [post = mainThreadContext, this](std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
            post([this, ad = std::move(ad), error = std::move(error)] { HandleLoaded(ad, error); });
        });
}

void GoogleAdMobManager::HandleLoaded(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error) {
    if (error) {
        LogError("Rewarded ad failed to load: {}", error->GetMessage());
        // The check keeps a single timer: a retry that fails as well finds reloadTask set and
        // leaves it running.
        if (!reloadTask) reloadTask = StartTask(ReloadAdAfterInterval());
        return;
    }
    if (!ad) return LogError("Unexpected error: Rewarded ad loaded with null ad.");
    LogInfo("Rewarded ad loaded successfully.");
    rewardedAd = std::move(ad);
    // An advertisement has arrived, so the pending retry is stopped and its handle cleared; a
    // later failure can then start a new one.
    if (reloadTask) {
        reloadTask.Stop();
        reloadTask = {};
    }
    if (AdsManager::Instance) AdsManager::Instance->OnAdLoaded();
    // Each load brings a new object, so the handlers have to be attached again every time.
    RegisterEventHandlers(*rewardedAd);
}

// Each handler runs where the network calls it, and does nothing there but post.
void GoogleAdMobManager::RegisterEventHandlers(RewardedAd& ad) {
    // The handlers capture this copy and so need not read the member from the network's thread.
    const Mailbox::Sender post = mainThreadContext;
    ad.OnAdPaid.Subscribe(this, [post](AdValue value) {
        post([value] { LogInfo("Rewarded ad paid {0} {1}.", value.Value, value.CurrencyCode); });
    });
    ad.OnAdImpressionRecorded.Subscribe(this, [post] { post([] { LogInfo("Rewarded ad recorded an impression."); }); });
    ad.OnAdClicked.Subscribe(this, [post] { post([] { LogInfo("Rewarded ad was clicked."); }); });
    ad.OnAdFullScreenContentOpened.Subscribe(
        this, [post] { post([] { LogInfo("Rewarded ad full screen content opened."); }); });
    ad.OnAdFullScreenContentClosed.Subscribe(this, [post, this] {
        post([this] {
            LogInfo("Rewarded ad full screen content closed.");
            // A shown advertisement is used up, so its replacement is requested as soon as it
            // closes.
            LoadRewardedAd();
        });
    });
    // An advertisement that failed to show cannot be shown again: the next one replaces it.
    ad.OnAdFullScreenContentFailed.Subscribe(this, [post, this](std::optional<AdError> error) {
        post([this, error] {
            if (error) LogError("Rewarded ad failed to open full screen content: {}", error->GetMessage());
            LoadRewardedAd();
        });
    });
}

void GoogleAdMobManager::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) return LogError("Rewarded ad is not ready yet.");
    LogInfo("Showing rewarded ad.");
    // The reward comes through its own callback, apart from the closing event. Raising
    // OnRewardEarned on the main thread lets AdsManager start its grant from there.
    rewardedAd->Show([post = mainThreadContext, this](Reward reward) {
        post([this, reward] {
            LogInfo("Rewarded ad granted reward: {0} {1}", reward.Amount, reward.Type);
            OnRewardEarned.Raise();
        });
    });
}

Task<> GoogleAdMobManager::ReloadAdAfterInterval() {
    co_await Seconds(reloadInterval);
    // Skips the request when an advertisement is already held.
    if (!rewardedAd) LoadRewardedAd();
    // Each run starts its successor and stores the new handle, so that HandleLoaded stops the run
    // that is waiting now.
    reloadTask = StartTask(ReloadAdAfterInterval());
}
