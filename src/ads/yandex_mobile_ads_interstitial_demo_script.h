#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/yandex_mobile_ads.h"

class AdsManager;

// Shows one Yandex interstitial when its object first runs: it asks for one, looks every half second whether it has
// come, shows it and reports the show. Where a scene puts it decides when that is. It works in every region. The
// network calls its handlers on the main thread.
class YandexMobileAdsInterstitialDemoScript : public engine::Component {
public:
    engine::Ref<AdsManager> adsManager;                                    // the scene's ads centre; required
    std::string adUnitId;                                                  // empty: the configured one
    std::optional<yandex_ads::InterstitialAdLoader> interstitialAdLoader;  // made at creation
    std::shared_ptr<yandex_ads::Interstitial> interstitial;                // the one held now, if any

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Asks for an interstitial, then shows it once it has come.
    void LoadAndShow();
    void RequestInterstitial();
    void ShowInterstitial();

    void HandleAdLoaded(const yandex_ads::InterstitialAdLoadedEventArgs& args);
    void HandleAdFailedToLoad(const yandex_ads::AdFailedToLoadEventArgs& args);
    void HandleAdClicked();
    void HandleAdShown();
    void HandleAdDismissed();
    void HandleImpression(const yandex_ads::ImpressionData* impression);
    void HandleAdFailedToShow(const yandex_ads::AdFailureEventArgs& args);

    // Asks for one after 90 s. Nothing starts it.
    engine::Task<> RequestAfterDelay();

private:
    engine::Task<> WaitForAdAndShow();
    void DestroyInterstitial();
};
