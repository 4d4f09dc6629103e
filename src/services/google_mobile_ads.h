#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/ad_stand_in.h"

// The calls of the Google AdMob SDK that the game makes, answered by a stand-in. Its callbacks and events may come
// from any thread; whoever handles them posts the work to the main thread.
namespace google_ads {

struct AdRequest {};

struct AdError {
    std::string message;

    const std::string& GetMessage() const { return message; }
};

struct LoadAdError : AdError {};

struct Reward {
    double Amount = 0;
    std::string Type;
};

struct AdValue {
    std::int64_t Value = 0;  // in millionths of the currency
    std::string CurrencyCode;
};

// The network: a service.
class MobileAds : public AdStandIn {
public:
    static constexpr char Network[] = "AdMob";

    MobileAds(engine::World& world, PlaceholderCardTemplate card) : AdStandIn(world, Network, std::move(card)) {}

    // For tests: the real SDK calls back from threads of its own.
    using AdStandIn::AnswerFromAnotherThread;
};

class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    // Called once: with an advertisement and no error, or with an error.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error)>;
    using RewardCallback = std::function<void(Reward reward)>;

    static void Load(MobileAds& network, const std::string& adUnitId, const AdRequest& request, LoadCallback callback);

    explicit RewardedAd(MobileAds& network) : network_(network) {}

    // Releases it. A card that is up stays up and still reports its events.
    void Destroy() { destroyed_ = true; }
    bool CanShowAd() const { return !destroyed_ && !shown_; }
    void Show(RewardCallback rewardCallback);

    engine::Event<AdValue> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<std::optional<AdError>> OnAdFullScreenContentFailed;

private:
    MobileAds& network_;
    bool destroyed_ = false;
    bool shown_ = false;
};

}  // namespace google_ads
