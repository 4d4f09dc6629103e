#include <gmock/gmock.h>

#include <thread>

#include "ads/ads_manager.h"
#include "ads/google_admob_manager.h"
#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "engine/ui/button.h"
#include "player/preference_keys.h"
#include "services/google_mobile_ads.h"
#include "services/yandex_mobile_ads.h"
#include "support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr float LoadTime = 1;  // s that a stand-in network takes to fill a request

// A returning player in the garage, in a region, with the ads centre open once the first advertisement has loaded.
class AdsCentre : public TestGame {
public:
    // The region is stored before a scene opens, because it decides which network gets the
    // requests.
    explicit AdsCentre(const char* region, GameSetup setup = {}) : TestGame(std::move(setup)) {
        Prefs().SetString(prefs::PlayerRegion, region);
    }

    void Open(const ReturningPlayer& player = {}) {
        OpenGarage(player);
        // Just past the load time, so the first advertisement is in before the centre opens.
        Advance(LoadTime + 0.1f);
        Tap("FreeGoldButton");
    }

    // Readiness is judged by what the player could do, that is by whether the button takes a tap.
    bool IsReady() { return GetWidget("WatchAd").Object().Get<Button>()->interactable; }

    // Watches to the end, or closes the card after `seconds`.
    void Watch(float seconds = 6) {
        // The default of 6 s is enough to earn the reward, which the payout test sees after 5.1 s;
        // 3 s is not. The short wait after closing lets the result reach the game.
        Tap("WatchAd");
        Advance(seconds);
        Tap("AdPlaceholder/Close");
        Advance(0.1f);
    }

    AdStandIn& Network(const char* region) {
        // The string_view makes this compare the text; two plain pointers would compare addresses.
        if (region == std::string_view(regions::Russia)) return Service<yandex_ads::MobileAds>();
        return Service<google_ads::MobileAds>();
    }

    int Gold() { return Inventory().GetCurrencyAmount(items::Gold); }
};

struct NetworkCase {
    const char* region;
    const char* network;   // on the placeholder card
    const char* showLine;  // the adapter's
};

// The network name and log line tell the two adapters apart, so a request that went to the wrong
// one would show.
const NetworkCase Networks[] = {{regions::Other, "AdMob", "Showing rewarded ad."},
                                {regions::Russia, "Yandex", "Showing Yandex rewarded ad."}};

TEST(AdsCentre, PaysGoldAndTheLoyaltyPrizeThroughTheRegionsNetwork) {
    for (const NetworkCase& c : Networks) {
        AdsCentre game(c.region);
        // One point short of the prize, so a single advertisement unlocks it and the button can be
        // checked on both sides of the limit.
        game.Prefs().SetInt("LoyalityPoints", 24);
        game.Open();
        EXPECT_EQ(game.TextOf("PrizeName"), "x3 Start Box");
        EXPECT_FALSE(game.GetWidget("CollectPrize").Object().Get<Button>()->interactable);
        ASSERT_TRUE(game.IsReady()) << c.region;
        EXPECT_EQ(game.TextOf("WatchAd"), "Watch");

        game.Tap("WatchAd");
        game.Advance(0.1f);
        EXPECT_EQ(game.TextOf("AdPlaceholder/Network"), c.network);
        EXPECT_EQ(game.log.Count(c.showLine), 1) << c.region;
        game.Advance(5);
        EXPECT_TRUE(game.IsShown("AdPlaceholder/Earned"));
        game.Tap("AdPlaceholder/Close");
        game.Advance(0.1f);

        EXPECT_EQ(game.Gold(), 10) << c.region;
        EXPECT_EQ(game.TextOf("AdReward/ItemAmount"), "10");
        EXPECT_EQ(game.TextOf("AdReward/ItemName"), "Gold");
        EXPECT_EQ(game.TextOf("PointCount"), "25 / 25");
        // Exactly these two events in this order. The early-close test gets neither, so both
        // depend on the reward being earned.
        EXPECT_THAT(game.AnalyticsEvents(),
                    ElementsAre("ad:show:rewarded_video::AdsCenter", "ad:reward_received:rewarded_video::Gold"));
        // The cooldown is 5 minutes and some seconds of it have gone by now; the prefix accepts
        // 04:50 to 04:59.
        EXPECT_THAT(game.TextOf("WatchAd"), StartsWith("04:5"));

        // The prize is announced in the same popup as the gold, so the gold is claimed first.
        game.Tap("AdReward/Claim");
        game.Tap("CollectPrize");
        EXPECT_EQ(game.Inventory().GetItemQuantity(items::StartBoxContainer), 3);
        EXPECT_EQ(game.TextOf("AdReward/ItemName"), "Start Box");
        EXPECT_EQ(game.TextOf("PointCount"), "0 / 25");
        // The default of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(game.Prefs().GetInt("LoyalityPoints", -1), 0);
        EXPECT_FALSE(game.GetWidget("CollectPrize").Object().Get<Button>()->interactable);
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }
}

// A full card still pays the gold, but the 26th point is not counted.
TEST(AdsCentre, KeepsLoyaltyPointsAt25) {
    AdsCentre game(regions::Other);
    game.Prefs().SetInt("LoyalityPoints", 25);
    game.Open();
    EXPECT_TRUE(game.GetWidget("CollectPrize").Object().Get<Button>()->interactable);
    game.Watch();
    EXPECT_EQ(game.Gold(), 10);
    EXPECT_EQ(game.Prefs().GetInt("LoyalityPoints"), 25);
}

TEST(AdsCentre, PaysEveryRewardAlsoWhileThePopupIsStillOpen) {
    AdsCentre game(regions::Other);
    game.Open();
    // Raised by hand, without an advertisement, so that two rewards can come closer together than
    // the cooldown would let them.
    GoogleAdMobManager::Instance->OnRewardEarned.Raise();
    game.Step(2);
    ASSERT_TRUE(game.IsShown("AdReward"));
    GoogleAdMobManager::Instance->OnRewardEarned.Raise();
    game.Step(2);
    EXPECT_EQ(game.Gold(), 20);
    EXPECT_EQ(game.TextOf("PointCount"), "2 / 25");
    // Two events for each reward.
    EXPECT_EQ(game.AnalyticsEvents().size(), 4u);
}

TEST(AdsCentre, CountsTheCooldownDownAcrossARestart) {
    AdsCentre game(regions::Other);
    game.Open();
    game.Watch();
    const auto end = game.Service<Culture>().ParseDateTime(game.Prefs().GetString("AdCooldownEnd"));
    ASSERT_TRUE(end);
    // The expected rest of 293.8 s means the cooldown runs from the start of the advertisement.
    // Counted from its closing, nearly 300 s would be left, outside the tolerance of 1.1.
    EXPECT_NEAR(std::chrono::duration<double>(*end - game.Service<Device>().Now()).count(), 300 - 6.2, 1.1);

    game.Restart();
    game.OpenGarage();
    // Tapped without waiting for a load: the countdown must come from the stored end time alone.
    game.Tap("FreeGoldButton");
    EXPECT_THAT(game.TextOf("WatchAd"), StartsWith("04:"));
    EXPECT_FALSE(game.IsReady());
}

TEST(AdsCentre, ResumesTheStoredCooldownOrNone) {
    const struct {
        const char* name;
        std::function<std::string(TestGame&)> storedEnd;
        const char* atFirst;
        const char* afterLoad;
    } cases[] = {
        // The first frame comes a moment after the start.
        {"201 s ahead",
         [](TestGame& game) {
             // A little under 201 s are left at the first look, which is cut down to 200 and shown
             // as 03:20. The wait of 1.5 s below leaves a little over 199, so 03:19.
             return game.Service<Culture>().FormatDateTime(game.wallClockStart + std::chrono::seconds(201));
         },
         "03:20", "03:19"},
        {"in the past",
         [](TestGame& game) {
             return game.Service<Culture>().FormatDateTime(game.wallClockStart - std::chrono::seconds(1));
         },
         "Loading…", "Watch"},
        {"unreadable", [](TestGame&) { return std::string("half past never"); }, "Loading…", "Watch"},
    };
    // An end that has passed and one that can't be read both act as no cooldown: the button waits
    // for the load and then opens, and nothing is logged as an error.
    for (const auto& c : cases) {
        AdsCentre game(regions::Other);
        game.Prefs().SetString("AdCooldownEnd", c.storedEnd(game));
        game.OpenGarage();
        game.Tap("FreeGoldButton");
        EXPECT_EQ(game.TextOf("WatchAd"), c.atFirst) << c.name;
        game.Advance(LoadTime + 0.5f);
        EXPECT_EQ(game.TextOf("WatchAd"), c.afterLoad) << c.name;
        EXPECT_THAT(game.log.Errors(), IsEmpty()) << c.name;
    }
}

TEST(AdsCentre, IsReadyAgainWhenTheCooldownEnds) {
    AdsCentre game(regions::Russia);
    game.Open();
    game.Watch();
    game.Tap("AdReward/Claim");
    // The replacement has loaded by now, but a loaded advertisement alone must not open the button
    // during the cooldown.
    game.Advance(LoadTime);
    EXPECT_TRUE(game.log.Has("Ad loaded, but cooldown is active."));
    EXPECT_FALSE(game.IsReady());
    // A tap on the closed button must not start the advertisement either.
    game.Tap("WatchAd");
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));

    // About 293 s of the cooldown are left, so 300 s takes it past its end.
    game.Advance(300);
    EXPECT_TRUE(game.IsReady());
    game.Watch();
    EXPECT_EQ(game.Gold(), 20);
}

TEST(AdsCentre, WaitsForAnAdvertisementUntilOneLoads) {
    for (const NetworkCase& c : Networks) {
        AdsCentre game(c.region);
        // Both networks run dry, so a fallback to the other region's network could not fill the
        // request unnoticed.
        for (const char* region : {regions::Other, regions::Russia}) game.Network(region).faults.noFill = true;
        game.Open();
        EXPECT_EQ(game.TextOf("WatchAd"), "Loading…");
        EXPECT_FALSE(game.IsReady());
        game.Advance(2 * 60);
        EXPECT_FALSE(game.IsReady());
        // The two adapters log different lines; adding them up makes a request to the wrong
        // network raise the count.
        const int attempts = game.log.Count("Loading rewarded ad...") + game.log.Count("Loading Yandex rewarded ad...");
        EXPECT_EQ(attempts, 3) << c.region;  // the region's network only: the first, then one a minute

        for (const char* region : {regions::Other, regions::Russia}) game.Network(region).faults.noFill = false;
        // Up to a minute until the next retry, then the load time and a second to spare.
        game.Advance(60 + LoadTime + 1);
        ASSERT_TRUE(game.IsReady()) << c.region;
        game.Watch();
        EXPECT_EQ(game.Gold(), 10) << c.region;
        // Taken after the watch, so the request for the replacement is already included. Retries
        // that still ran would add about three more in the next 3 minutes.
        const int before = game.log.Count("Loading");
        game.Advance(3 * 60);
        EXPECT_EQ(game.log.Count("Loading"), before) << c.region << ": the retries have stopped";
    }
}

TEST(AdsCentre, StartsTheCooldownWithoutPayWhenTheAdCannotShow) {
    const struct {
        const char* region;
        const char* failure;
    } cases[] = {{regions::Other, "Rewarded ad failed to open full screen content: "},
                 {regions::Russia, "Failed to show Yandex rewarded ad: "}};
    for (const auto& c : cases) {
        AdsCentre game(c.region);
        game.Network(c.region).faults.showFails = true;
        game.Open();
        // Drops the first load's lines, so the count below covers only what follows the failed
        // show.
        game.log.Clear();
        game.Tap("WatchAd");
        game.Advance(1);
        EXPECT_FALSE(game.IsShown("AdPlaceholder"));
        EXPECT_TRUE(game.log.Has(c.failure)) << c.region;
        EXPECT_EQ(game.log.Count("Loading"), 1) << c.region << ": a replacement";
        // A failed show costs the player the full cooldown, though it brings no gold and no
        // analytics event.
        EXPECT_THAT(game.TextOf("WatchAd"), StartsWith("04:5"));
        EXPECT_EQ(game.Gold(), 0);
        EXPECT_THAT(game.AnalyticsEvents(), IsEmpty());
    }
}

TEST(AdsCentre, PaysNothingForAnAdClosedEarly) {
    for (const NetworkCase& c : Networks) {
        AdsCentre game(c.region);
        game.Open();
        game.log.Clear();
        // Closed before the reward is earned. Only the payout is missing: the cooldown and the
        // next request come as after a full watch.
        game.Watch(3);
        EXPECT_FALSE(game.IsShown("AdPlaceholder"));
        EXPECT_EQ(game.Gold(), 0) << c.region;
        EXPECT_THAT(game.AnalyticsEvents(), IsEmpty());
        EXPECT_EQ(game.log.Count("Loading"), 1) << c.region;  // the next advertisement
        EXPECT_THAT(game.TextOf("WatchAd"), StartsWith("04:5"));
    }
}

TEST(AdsCentre, HandlesAdMobCallbacksFromAnotherThreadOnTheMainThread) {
    AdsCentre game(regions::Other);
    // Set before the garage opens, so the very first load is already answered from the other
    // thread.
    game.Service<google_ads::MobileAds>().AnswerFromAnotherThread(true);
    game.OpenGarage();
    std::vector<std::thread::id> rewardedOn;
    // The handler notes the thread it runs on. One entry with the test's own thread shows that the
    // reward was handed over to the main thread and was raised only once.
    GoogleAdMobManager::Instance->OnRewardEarned.Subscribe(&game.Scene(),
                                                           [&] { rewardedOn.push_back(std::this_thread::get_id()); });
    game.Advance(LoadTime + 0.1f);
    game.Tap("FreeGoldButton");
    ASSERT_TRUE(game.IsReady());
    game.Watch();
    EXPECT_THAT(rewardedOn, ElementsAre(std::this_thread::get_id()));
    EXPECT_EQ(game.Gold(), 10);
}

TEST(AdsCentre, LeavesAnAdShowingWhenTheSceneGoesAndPaysNothingLater) {
    for (const NetworkCase& c : Networks) {
        AdsCentre game(c.region);
        game.Open();
        game.Tap("WatchAd");
        game.Advance(1);
        // Reloading the same scene takes away the centre that started the advertisement, while the
        // advertisement itself stays on screen.
        game.World().Scenes().Load(scene_names::Garage);
        ASSERT_TRUE(game.ReachScene(scene_names::Garage));
        // With the second before the reload this is long enough to earn the reward, so the missing
        // gold comes from the scene change and not from closing early.
        game.Advance(6);
        game.Tap("AdPlaceholder/Close");
        game.Advance(1);
        EXPECT_EQ(game.Gold(), 0) << c.region;
        EXPECT_THAT(game.AnalyticsEvents(), IsEmpty());
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }
}

// A scene may bind the offered operations: a preload waits for the next load, and a completion only readies a loaded
// one.
TEST(AdsCentre, WaitsForTheNextLoadAfterAPreload) {
    AdsCentre game(regions::Other);
    game.Open();
    ASSERT_TRUE(game.IsReady());
    AdsManager& ads = *AdsManager::Instance;
    int requests = 0;
    // Counts the requests that leave the manager, whichever network would serve them.
    ads.OnRewardedAdRequest.Subscribe(&game.Scene(), [&] { ++requests; });

    // Marks the advertisement as not loaded, although one was ready before.
    ads.PreloadRewardedAd();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(ads.isRewardedAdLoaded);
    EXPECT_EQ(game.TextOf("WatchAd"), "Loading…");
    // With nothing loaded, a completion must leave the button closed.
    ads.OnAdCompleted();
    EXPECT_FALSE(game.IsReady());

    ads.OnAdLoaded();
    EXPECT_TRUE(game.IsReady());
    // This closes the button but leaves the loaded mark, which is why the completion below can
    // open it again without a new load.
    ads.UpdateRewardButton(false);
    EXPECT_FALSE(game.IsReady());
    ads.OnAdCompleted();
    EXPECT_TRUE(game.IsReady());
    EXPECT_EQ(game.TextOf("WatchAd"), "Watch");
    // Still the one from the preload: neither loading nor completing asks for another.
    EXPECT_EQ(requests, 1);
}

// Seconds are cut off, not rounded: 299.5 gives 04:59 and 0.2 already shows 00:00.
TEST(AdsCentre, FormatsTheCooldownInMinutesAndSeconds) {
    const std::pair<float, const char*> cases[] = {
        {300, "05:00"}, {299.5f, "04:59"}, {59.99f, "00:59"}, {0.2f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AdsManager::FormatTime(seconds), text) << seconds;
}

TEST(AdsScreens, FitEveryShapeInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        // At a height of 720 these widths are 4:3, 16:9 and 20:9.
        for (const int width : {960, 1280, 1600}) {
            AdsCentre game(regions::Other, {.language = language, .size = {width, 720}});
            // With 24 points one advertisement is enough to reach the prize popup, so a single run
            // passes through every state checked here.
            game.Prefs().SetInt("LoyalityPoints", 24);
            game.Open();
            const std::string shape = fmt::format("{} {}", language, width);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << shape;
            game.Tap("WatchAd");
            game.Advance(1);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << shape << " counting down";
            // Together with the second above this makes 6 s, so the card now shows the reward as
            // earned.
            game.Advance(5);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << shape << " paid";
            game.Tap("AdPlaceholder/Close");
            game.Advance(0.5f);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << shape << " reward";
            game.Tap("AdReward/Claim");
            game.Tap("CollectPrize");
            game.Advance(0.5f);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << shape << " prize";
            // This claim closes the prize popup, the second use of the same window, so that the
            // centre's own close button can be tapped.
            game.Tap("AdReward/Claim");
            game.Tap("AdsCenter/Close");
            EXPECT_FALSE(game.IsShown("AdsCenter"));
            EXPECT_THAT(game.log.Errors(), IsEmpty()) << shape;
        }
    }
}

}  // namespace
