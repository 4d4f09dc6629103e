#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/ad_stand_in.h"

// The calls of the Yandex Mobile Ads SDK that the game makes, answered by a stand-in on the main thread.
namespace yandex_ads {

// The network: a service.
class MobileAds : public AdStandIn {
public:
    static constexpr char Network[] = "Yandex";

    MobileAds(engine::World& world, PlaceholderCardTemplate card) : AdStandIn(world, Network, std::move(card)) {}

    void SetAgeRestrictedUser(bool restricted) { ageRestrictedUser_ = restricted; }
    bool IsAgeRestrictedUser() const { return ageRestrictedUser_; }

private:
    bool ageRestrictedUser_ = false;
};

class AdRequestConfiguration {
public:
    class Builder {
    public:
        explicit Builder(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}
        AdRequestConfiguration Build() const { return AdRequestConfiguration(adUnitId_); }

    private:
        std::string adUnitId_;
    };

    const std::string& AdUnitId() const { return adUnitId_; }

private:
    explicit AdRequestConfiguration(std::string adUnitId) : adUnitId_(std::move(adUnitId)) {}

    std::string adUnitId_;
};

struct AdFailedToLoadEventArgs {
    std::string Message;
};

struct AdFailureEventArgs {
    std::string Message;
};

struct ImpressionData {
    std::string rawData;
};

struct Reward {
    int amount = 0;
    std::string type;
};

// What both kinds of advertisement share: shown once, then released.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(MobileAds& network, AdFormat format) : network_(network), format_(format) {}
    virtual ~FullScreenAd() = default;

    void Show();
    // Releases it. A card that is up stays up and still reports its events.
    void Destroy() { destroyed_ = true; }

    engine::Event<> OnAdClicked;
    engine::Event<> OnAdShown;
    engine::Event<AdFailureEventArgs> OnAdFailedToShow;
    engine::Event<const ImpressionData*> OnAdImpression;
    engine::Event<> OnAdDismissed;

protected:
    virtual void PayReward() {}

private:
    MobileAds& network_;
    AdFormat format_;
    bool destroyed_ = false;
    bool shown_ = false;
};

class RewardedAd final : public FullScreenAd {
public:
    explicit RewardedAd(MobileAds& network) : FullScreenAd(network, AdFormat::Rewarded) {}

    engine::Event<yandex_ads::Reward> OnRewarded;

private:
    void PayReward() override { OnRewarded.Raise({.amount = 1, .type = "placeholder"}); }
};

class Interstitial final : public FullScreenAd {
public:
    explicit Interstitial(MobileAds& network) : FullScreenAd(network, AdFormat::Interstitial) {}
};

template <class Ad>
struct AdLoadedEventArgs {
    std::shared_ptr<Ad> ad;
};

using RewardedAdLoadedEventArgs = AdLoadedEventArgs<RewardedAd>;
using InterstitialAdLoadedEventArgs = AdLoadedEventArgs<Interstitial>;

// Reports each load through one of its two events. Loads still under way when it goes are dropped.
template <class Ad>
class AdLoader : public engine::Tracked {
public:
    explicit AdLoader(MobileAds& network) : network_(network) {}

    engine::Event<AdLoadedEventArgs<Ad>> OnAdLoaded;
    engine::Event<AdFailedToLoadEventArgs> OnAdFailedToLoad;

    void LoadAd(const AdRequestConfiguration& configuration) {
        const bool fills = !network_.faults.noFill && !configuration.AdUnitId().empty();
        network_.Later(network_.loadTime, [loader = engine::Ref<AdLoader>(this), fills] {
            if (!loader) return;
            if (fills) return loader->OnAdLoaded.Raise({std::make_shared<Ad>(loader->network_)});
            loader->OnAdFailedToLoad.Raise({"No fill."});
        });
    }

private:
    MobileAds& network_;
};

using RewardedAdLoader = AdLoader<RewardedAd>;
using InterstitialAdLoader = AdLoader<Interstitial>;

}  // namespace yandex_ads
