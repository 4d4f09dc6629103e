/*
 * Plays the garage scene in a test game and checks when an interstitial appears, and when it must
 * not. Taps and advances of simulated time drive the game; the tests then look at the placeholder
 * object, the count of certain log lines and the analytics events. Faults are set on the ad
 * service before the garage opens, so that they already govern its first request. The order of
 * tap, advance and check matters, because an advertisement shows only after a load that takes
 * simulated time.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "ads/yandex_mobile_ads_interstitial_demo_script.h"
#include "services/yandex_mobile_ads.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// ElementsAre(Shown) compares the whole list of events, so a second show or an unrelated event
// fails the test too.
constexpr char Shown[] = "ad:show:interstitial:yandex:Inventory";

TEST(Interstitial, ShowsOnceAGarageVisitWhenTheInventoryFirstOpens) {
    TestGame game;
    game.OpenGarage();
    // Three seconds are well over the 1.6 that suffice after the tap below, so it is the missing
    // tap that keeps the advertisement away, not a lack of time.
    game.Advance(3);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));

    game.Tap("InventoryButton");
    game.Advance(1.6f);
    ASSERT_TRUE(game.IsShown("AdPlaceholder"));
    EXPECT_EQ(game.TextOf("AdPlaceholder/Network"), "Yandex");
    EXPECT_FALSE(game.IsShown("AdPlaceholder/Waiting"));
    EXPECT_TRUE(game.Service<yandex_ads::MobileAds>().IsAgeRestrictedUser());
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre(Shown));

    game.Tap("AdPlaceholder/Close");
    game.Advance(0.1f);
    EXPECT_TRUE(game.log.Has("HandleAdDismissed event received"));
    EXPECT_TRUE(game.IsShown("Inventory"));
    game.Tap("Inventory/Close");
    // The second opening in the same visit, with ample time for a load, must bring nothing.
    game.Tap("InventoryButton");
    game.Advance(5);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre(Shown));
    EXPECT_EQ(game.log.Count("Interstitial is requested"), 2);  // the one shown, and the next, which nothing shows
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // Loading the scene anew starts another visit, so the first opening of the inventory counts
    // again.
    game.World().Scenes().Load(scene_names::Garage);
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    game.Tap("InventoryButton");
    game.Advance(2);
    EXPECT_TRUE(game.IsShown("AdPlaceholder"));
}

TEST(Interstitial, AsksAgainAfterEveryFailedLoadUntilOneComes) {
    TestGame game;
    game.Service<yandex_ads::MobileAds>().faults.noFill = true;
    game.OpenGarage();
    game.Tap("InventoryButton");
    game.Advance(3.1f);
    // The counts fit loads that fail at about 1, 2 and 3 s and a wait logged each half second: 0,
    // 0.5 and so on to 3.0 makes seven.
    EXPECT_EQ(game.log.Count("Ожидание загрузки..."), 7);
    EXPECT_EQ(game.log.Count("HandleAdFailedToLoad event received with message: No fill."), 3);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));

    game.Service<yandex_ads::MobileAds>().faults.noFill = false;
    // The request in progress ends at about 4 s and a fresh one needs another second, so advancing
    // to 6.1 s covers both.
    game.Advance(3);  // the request under way still fails
    EXPECT_TRUE(game.IsShown("AdPlaceholder"));
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre(Shown));
}

TEST(Interstitial, ShowsNothingMoreAfterAFailedShow) {
    TestGame game;
    game.Service<yandex_ads::MobileAds>().faults.showFails = true;
    game.OpenGarage();
    game.Tap("InventoryButton");
    game.Advance(5);
    EXPECT_EQ(game.log.Count("HandleAdFailedToShow event received"), 1);
    // A new request does follow the failed show, but its advertisement stays unshown, and no
    // analytics event is sent for the failure.
    EXPECT_EQ(game.log.Count("Interstitial is requested"), 2);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));
    EXPECT_THAT(game.AnalyticsEvents(), IsEmpty());
}

// The ads centre only offers the event; raised while the interstitial is enabled, it brings one more.
TEST(Interstitial, ShowsAgainWhenTheAdsCentreAsksWhileEnabled) {
    TestGame game;
    game.OpenGarage();
    game.Tap("InventoryButton");
    game.Advance(1.6f);
    game.Tap("AdPlaceholder/Close");
    game.Advance(2);

    // Raised directly on the manager, in place of a visit to the ads centre.
    AdsManager::Instance->OnInterstitialAdShown.Raise();
    game.Advance(1.6f);
    ASSERT_TRUE(game.IsShown("AdPlaceholder"));
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre(Shown, Shown));
    game.Tap("AdPlaceholder/Close");
    game.Advance(0.1f);

    // Disabling the component must end its reaction to the event, so the list below still holds
    // two shows.
    game.World().FindComponent<YandexMobileAdsInterstitialDemoScript>()->SetEnabled(false);
    AdsManager::Instance->OnInterstitialAdShown.Raise();
    game.Advance(3);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre(Shown, Shown));
}

TEST(Interstitial, OffersARequestThatComesNinetySecondsLater) {
    TestGame game;
    game.OpenGarage();
    game.Tap("InventoryButton");
    game.Advance(1.6f);
    game.Tap("AdPlaceholder/Close");
    game.Advance(0.1f);
    auto* interstitial = game.World().FindComponent<YandexMobileAdsInterstitialDemoScript>();
    ASSERT_TRUE(interstitial);
    // Drops the requests logged so far, so that the counts below start from zero.
    game.log.Clear();

    // The task is started by hand; checks at 89 s and 91 s then enclose the ninety-second delay.
    interstitial->StartTask(interstitial->RequestAfterDelay());
    game.Advance(89);
    EXPECT_EQ(game.log.Count("Interstitial is requested"), 0);
    game.Advance(2);
    EXPECT_EQ(game.log.Count("Interstitial is requested"), 1);
    EXPECT_FALSE(game.IsShown("AdPlaceholder"));  // a request alone shows nothing
}

}  // namespace
