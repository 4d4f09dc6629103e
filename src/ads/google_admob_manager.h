#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/google_mobile_ads.h"

// Keeps one AdMob rewarded advertisement loaded for the ads centre, where the region is not "Russia". It retries a
// failed load every reloadInterval, reports each load to the ads centre and loads the next when one is closed or fails
// to show. The network may call back from any thread: every callback only posts its work to the main thread. It ends
// with its scene; disabled before its first frame, it loads nothing.
class GoogleAdMobManager : public engine::Component {
public:
    static inline engine::Ref<GoogleAdMobManager> Instance;  // set only by the adapter

    std::shared_ptr<google_ads::RewardedAd> rewardedAd;  // the one held now, if any
    engine::Mailbox::Sender mainThreadContext;           // captured at creation
    engine::Event<> OnRewardEarned;                      // on the main thread
    float reloadInterval = 60;                           // s between load retries
    engine::TaskHandle reloadTask;

    void Awake() override;
    void Start() override;

    void ShowRewardedAd();
    // Drops the held advertisement and asks for a new one.
    void LoadRewardedAd();

private:
    void HandleLoaded(std::shared_ptr<google_ads::RewardedAd> ad, std::optional<google_ads::LoadAdError> error);
    void RegisterEventHandlers(google_ads::RewardedAd& ad);
    engine::Task<> ReloadAdAfterInterval();

    std::string _adUnitId;
};
