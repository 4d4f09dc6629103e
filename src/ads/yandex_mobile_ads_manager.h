#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/yandex_mobile_ads.h"

// Keeps one Yandex rewarded advertisement loaded for the ads centre, in the region "Russia". Like the AdMob adapter it
// retries a failed load every reloadInterval and reports each load; it also loads anew after a failed show. The
// network calls its loader back on the main thread; what reaches the ads centre or reloads is posted there all the
// same. It ends with its scene; disabled before its first frame, it loads nothing.
class YandexMobileAdsManager : public engine::Component {
public:
    static inline engine::Ref<YandexMobileAdsManager> Instance;  // set only by the adapter

    std::optional<yandex_ads::RewardedAdLoader> rewardedAdLoader;  // made at creation, used for every load
    std::shared_ptr<yandex_ads::RewardedAd> rewardedAd;            // the one held now, if any
    engine::Mailbox::Sender mainThreadContext;                     // captured at creation
    engine::Event<> OnRewardEarned;                                // on the main thread
    float reloadInterval = 60;                                     // s between load retries
    engine::TaskHandle reloadTask;

    void Awake() override;
    void Start() override;

    void ShowRewardedAd();
    // Drops the held advertisement and asks for a new one.
    void LoadRewardedAd();

private:
    void HandleAdLoaded(const yandex_ads::RewardedAdLoadedEventArgs& args);
    void HandleAdFailedToLoad(const yandex_ads::AdFailedToLoadEventArgs& args);
    void HandleAdClicked();
    void HandleAdShown();
    void HandleImpression(const yandex_ads::ImpressionData* impression);
    void HandleRewarded(const yandex_ads::Reward& reward);
    void HandleAdDismissed();
    void HandleAdFailedToShow(const yandex_ads::AdFailureEventArgs& args);
    engine::Task<> ReloadAdAfterInterval();

    std::string adUnitId;
};
