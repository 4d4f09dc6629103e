#include <gmock/gmock.h>

#include <thread>

#include "services/google_mobile_ads.h"
#include "services/yandex_mobile_ads.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr float LoadTime = 1;  // s

// Subscriptions are made in the name of an owner, and the tests have no game object to serve as
// one.
struct Owner : Tracked {};

TEST(AdNetworks, AnswerALoadLaterAndNeverInsideTheCall) {
    TestGame game;
    game.OpenManagersOnly();
    auto& network = game.Service<google_ads::MobileAds>();
    std::vector<std::string> answers;
    google_ads::RewardedAd::Load(network, "unit", {}, [&](auto ad, auto error) {
        answers.push_back(ad && !error ? "ad" : error->GetMessage());
    });
    // The fault is switched on between the two loads, and only the second fails, so a load's
    // outcome is settled when it is requested.
    network.faults.noFill = true;
    google_ads::RewardedAd::Load(network, "unit", {},
                                 [&](auto ad, auto error) { answers.push_back(ad ? "ad" : error->GetMessage()); });
    EXPECT_THAT(answers, IsEmpty());
    game.Advance(LoadTime / 2);
    EXPECT_THAT(answers, IsEmpty());
    // This makes one and a half load times in total, so both answers are due, in the order of the
    // requests.
    game.Advance(LoadTime);
    EXPECT_THAT(answers, ElementsAre("ad", "No fill."));
}

TEST(AdNetworks, AnswerAdMobCallbacksFromAnotherThreadWhenAsked) {
    TestGame game;
    game.OpenManagersOnly();
    auto& network = game.Service<google_ads::MobileAds>();
    network.AnswerFromAnotherThread(true);
    std::thread::id answeredOn;
    google_ads::RewardedAd::Load(network, "unit", {}, [&](auto, auto) { answeredOn = std::this_thread::get_id(); });
    game.Advance(LoadTime + 0.1f);
    // A default id belongs to no thread, so this shows that the callback ran at all, and the next
    // line that it ran elsewhere.
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST(AdNetworks, DropALoadWhoseLoaderHasGone) {
    TestGame game;
    game.OpenManagersOnly();
    auto& network = game.Service<yandex_ads::MobileAds>();
    Owner owner;
    int answers = 0;
    {
        // The loader is destroyed at the end of the block, before the load time has passed, so its
        // subscriber must hear nothing.
        yandex_ads::RewardedAdLoader loader(network);
        loader.OnAdLoaded.Subscribe(&owner, [&](const auto&) { ++answers; });
        loader.LoadAd(yandex_ads::AdRequestConfiguration::Builder("unit").Build());
    }
    game.Advance(LoadTime + 0.1f);
    EXPECT_EQ(answers, 0);
}

// The game lets go of an interstitial as soon as it shows, and hears of its dismissal afterwards.
TEST(AdNetworks, KeepAnAdReleasedWhileItShowsUntilItsCardIsDown) {
    TestGame game;
    game.OpenManagersOnly();
    auto& network = game.Service<yandex_ads::MobileAds>();
    Owner owner;
    std::vector<std::string> events;
    yandex_ads::InterstitialAdLoader loader(network);
    std::shared_ptr<yandex_ads::Interstitial> held;
    loader.OnAdLoaded.Subscribe(&owner, [&](const auto& loaded) { held = loaded.ad; });
    loader.LoadAd(yandex_ads::AdRequestConfiguration::Builder("unit").Build());
    game.Advance(LoadTime + 0.1f);
    ASSERT_TRUE(held);

    held->OnAdShown.Subscribe(&owner, [&] {
        events.emplace_back("shown");
        // The test gives up its reference inside the ad's own callback. The dismissal can still
        // arrive only if something else keeps the ad alive until the card is closed.
        held->Destroy();
        held = nullptr;
    });
    held->OnAdDismissed.Subscribe(&owner, [&] { events.emplace_back("dismissed"); });
    held->Show();
    // Showing an ad raises no event inside the call; it comes once time advances.
    EXPECT_THAT(events, IsEmpty());
    game.Advance(0.1f);
    EXPECT_THAT(events, ElementsAre("shown"));
    EXPECT_TRUE(network.IsShowing());
    EXPECT_FALSE(game.IsShown("AdPlaceholder/Waiting"));

    game.Tap("AdPlaceholder/Close");
    EXPECT_THAT(events, ElementsAre("shown", "dismissed"));
    EXPECT_FALSE(network.IsShowing());
}

TEST(AdNetworks, PayARewardedCardOnlyAfterItsTime) {
    const struct {
        float closeAfter;
        // Closing after 2 seconds is too early for the reward and 5.5 seconds is enough. The
        // reward comes before the dismissal.
        std::vector<std::string> events;
    } cases[] = {{2, {"shown", "dismissed"}}, {5.5f, {"shown", "rewarded", "dismissed"}}};
    for (const auto& c : cases) {
        TestGame game;
        game.OpenManagersOnly();
        auto& network = game.Service<yandex_ads::MobileAds>();
        Owner owner;
        std::vector<std::string> events;
        yandex_ads::RewardedAdLoader loader(network);
        std::shared_ptr<yandex_ads::RewardedAd> held;
        loader.OnAdLoaded.Subscribe(&owner, [&](const auto& loaded) { held = loaded.ad; });
        loader.LoadAd(yandex_ads::AdRequestConfiguration::Builder("unit").Build());
        game.Advance(LoadTime + 0.1f);
        ASSERT_TRUE(held);
        held->OnAdShown.Subscribe(&owner, [&] { events.emplace_back("shown"); });
        held->OnRewarded.Subscribe(&owner, [&](const auto&) { events.emplace_back("rewarded"); });
        held->OnAdDismissed.Subscribe(&owner, [&] { events.emplace_back("dismissed"); });
        held->Show();
        game.Advance(c.closeAfter);
        game.Tap("AdPlaceholder/Close");
        EXPECT_EQ(events, c.events) << c.closeAfter;
    }
}

}  // namespace
