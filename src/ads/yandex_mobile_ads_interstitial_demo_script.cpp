/*
 * Loads a Yandex interstitial and shows it as soon as it is there. Start and the ads centre's
 * event both lead to LoadAndShow, which requests an advertisement and starts a task that polls for
 * it. The loader's handler and that task meet in the shared field `interstitial`: the handler
 * fills it, and the task shows what it finds. Once one is shown, its release, the next request and
 * the analytics report follow in HandleAdShown. Awake has to run first, since every request goes
 * through the loader made there.
 */
#include "ads/yandex_mobile_ads_interstitial_demo_script.h"

#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "services/analytics.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace yandex_ads;

void YandexMobileAdsInterstitialDemoScript::Awake() {
    // An id set in the scene wins over the configured one.
    if (adUnitId.empty()) adUnitId = Service<PublisherConfig>().adUnits.yandexInterstitial;
    interstitialAdLoader.emplace(Service<MobileAds>());
    interstitialAdLoader->OnAdLoaded.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleAdLoaded);
    interstitialAdLoader->OnAdFailedToLoad.Subscribe(this,
                                                     &YandexMobileAdsInterstitialDemoScript::HandleAdFailedToLoad);
}

// Paired with OnDisable, so the ads centre's event reaches this component only while it is
// enabled.
void YandexMobileAdsInterstitialDemoScript::OnEnable() {
    if (!adsManager) return LogError("The interstitial has no ads centre");
    adsManager->OnInterstitialAdShown.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::LoadAndShow);
}

void YandexMobileAdsInterstitialDemoScript::OnDisable() {
    if (adsManager) adsManager->OnInterstitialAdShown.Unsubscribe(this);
}

void YandexMobileAdsInterstitialDemoScript::Start() {
    LoadAndShow();
}

void YandexMobileAdsInterstitialDemoScript::LoadAndShow() {
    // The request comes first because it clears the held interstitial. The waiting task would
    // otherwise find the old one and show that.
    RequestInterstitial();
    StartTask(WaitForAdAndShow());
}

void YandexMobileAdsInterstitialDemoScript::RequestInterstitial() {
    Service<MobileAds>().SetAgeRestrictedUser(true);
    // One interstitial is held at a time, so the old one is released before its successor is asked
    // for.
    DestroyInterstitial();
    interstitialAdLoader->LoadAd(AdRequestConfiguration::Builder(adUnitId).Build());
    LogInfo("Interstitial is requested");
}

Task<> YandexMobileAdsInterstitialDemoScript::WaitForAdAndShow() {
    // The wait has no time limit. With checks every 0.5 s, one that arrives 0.7 s after the first
    // check is shown at the 1.0 s check.
    while (!interstitial) {
        LogInfo("Ожидание загрузки...");
        co_await Seconds(0.5f);
    }
    ShowInterstitial();
}

Task<> YandexMobileAdsInterstitialDemoScript::RequestAfterDelay() {
    co_await Seconds(90);
    RequestInterstitial();
}

void YandexMobileAdsInterstitialDemoScript::ShowInterstitial() {
    if (!interstitial) return LogInfo("Interstitial не загружен, сначала запросите его.");
    // The handlers belong to this one interstitial, so each new one needs them again, and they are
    // attached before Show so that no event of the show is missed.
    interstitial->OnAdClicked.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleAdClicked);
    interstitial->OnAdShown.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleAdShown);
    interstitial->OnAdFailedToShow.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleAdFailedToShow);
    interstitial->OnAdImpression.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleImpression);
    interstitial->OnAdDismissed.Subscribe(this, &YandexMobileAdsInterstitialDemoScript::HandleAdDismissed);
    interstitial->Show();
    LogInfo("ShowInterstitial УСПЕХ");
}

void YandexMobileAdsInterstitialDemoScript::HandleAdLoaded(const InterstitialAdLoadedEventArgs& args) {
    LogInfo("HandleAdLoaded event received");
    // Setting this field is what ends the loop in WaitForAdAndShow.
    interstitial = args.ad;
}

void YandexMobileAdsInterstitialDemoScript::HandleAdFailedToLoad(const AdFailedToLoadEventArgs& args) {
    RequestInterstitial();
    LogInfo("HandleAdFailedToLoad event received with message: {}", args.Message);
}

void YandexMobileAdsInterstitialDemoScript::HandleAdClicked() {
    LogInfo("HandleAdClicked event received");
}

void YandexMobileAdsInterstitialDemoScript::HandleAdShown() {
    LogInfo("HandleAdShown event received");
    DestroyInterstitial();
    RequestInterstitial();
    Service<Analytics>().AdEvent(AdAction::Show, AdType::Interstitial, "yandex", "Inventory");
}

void YandexMobileAdsInterstitialDemoScript::HandleAdDismissed() {
    LogInfo("HandleAdDismissed event received");
    DestroyInterstitial();
}

void YandexMobileAdsInterstitialDemoScript::HandleImpression(const ImpressionData* impression) {
    // The network may pass no impression data, which is logged as "null".
    LogInfo("HandleImpression event received with data: {}", impression ? impression->rawData : "null");
}

void YandexMobileAdsInterstitialDemoScript::HandleAdFailedToShow(const AdFailureEventArgs& args) {
    RequestInterstitial();
    LogInfo("HandleAdFailedToShow event received with message: {}", args.Message);
}

// Releasing always clears the held reference, so that each interstitial is released once.
void YandexMobileAdsInterstitialDemoScript::DestroyInterstitial() {
    if (!interstitial) return;
    interstitial->Destroy();
    interstitial = nullptr;
}
