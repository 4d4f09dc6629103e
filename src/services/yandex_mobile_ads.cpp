/*
 * Shows a full-screen advertisement at most once and turns its card's events into the
 * advertisement's own. A reward goes through PayReward, which does nothing unless the kind of
 * advertisement overrides it.
 */
#include "services/yandex_mobile_ads.h"

namespace yandex_ads {

void FullScreenAd::Show() {
    if (destroyed_ || shown_) return;
    shown_ = true;
    const std::weak_ptr<FullScreenAd> watched = weak_from_this();
    if (network_.faults.showFails) {
        return network_.Later(0, [watched] {
            if (const auto ad = watched.lock()) ad->OnAdFailedToShow.Raise({"The advertisement could not be shown."});
        });
    }
    // Makes a step run only if the advertisement still exists. The steps must capture nothing, or
    // they would not convert to a function pointer.
    const auto on = [watched](void (*step)(FullScreenAd&)) {
        return [watched, step] {
            if (const auto ad = watched.lock()) step(*ad);
        };
    };
    network_.PutUpCard(format_,
                       {.opened = on([](FullScreenAd& ad) {
                            ad.OnAdShown.Raise();
                            // Handlers get a pointer to this local, so they must copy whatever
                            // they want to keep after the raise.
                            const ImpressionData impression{R"({"network":"stand-in"})"};
                            ad.OnAdImpression.Raise(&impression);
                        }),
                        .clicked = on([](FullScreenAd& ad) { ad.OnAdClicked.Raise(); }),
                        .rewarded = on([](FullScreenAd& ad) { ad.PayReward(); }),
                        .closed = on([](FullScreenAd& ad) { ad.OnAdDismissed.Raise(); })},
                       shared_from_this());
}

}  // namespace yandex_ads
