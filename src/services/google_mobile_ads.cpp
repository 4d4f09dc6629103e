#include "services/google_mobile_ads.h"

namespace google_ads {

void RewardedAd::Load(MobileAds& network, const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    // Settled at the call, so changing `faults` during the wait does not alter this load.
    const bool fills = !network.faults.noFill && !adUnitId.empty();
    network.Later(network.loadTime, [&network, fills, callback = std::move(callback)] {
        if (fills) return callback(std::make_shared<RewardedAd>(network), std::nullopt);
        callback(nullptr, LoadAdError{{"No fill."}});
    });
}

void RewardedAd::Show(RewardCallback rewardCallback) {
    if (!CanShowAd()) return;
    shown_ = true;
    // Held weakly, so an event that comes after the advertisement is gone does nothing. While a
    // card is up, the shared_from_this passed to PutUpCard keeps it alive, which requires that a
    // shared_ptr owns it, as Load arranges.
    const std::weak_ptr<RewardedAd> watched = weak_from_this();
    const auto raise = [watched](auto event, auto... args) {
        return [watched, event, args...] {
            if (const auto ad = watched.lock()) (ad.get()->*event).Raise(args...);
        };
    };
    // Nothing keeps the advertisement alive on this path: the failure is reported only if its
    // owner still holds it. `shown_` stays set, so another try needs a new load.
    if (network_.faults.showFails) {
        return network_.Later(0, raise(&RewardedAd::OnAdFullScreenContentFailed,
                                       std::optional<AdError>(AdError{"The advertisement could not be shown."})));
    }
    const auto opened = [open = raise(&RewardedAd::OnAdFullScreenContentOpened),
                         impression = raise(&RewardedAd::OnAdImpressionRecorded),
                         paid = raise(&RewardedAd::OnAdPaid, AdValue{0, "USD"})] {
        open();
        impression();
        paid();
    };
    network_.PutUpCard(AdFormat::Rewarded,
                       {.opened = opened,
                        .clicked = raise(&RewardedAd::OnAdClicked),
                        .rewarded = [rewardCallback] { rewardCallback({.Amount = 1, .Type = "placeholder"}); },
                        .closed = raise(&RewardedAd::OnAdFullScreenContentClosed)},
                       shared_from_this());
}

}  // namespace google_ads
