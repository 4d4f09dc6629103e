/*
 * Runs the analytics service inside a test game and checks which calls end up as recorded events
 * and which leave a warning instead.
 */
#include "services/analytics.h"

#include <gmock/gmock.h>

#include "services/analytics_event_sender.h"
#include "support/test_game.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Analytics, RecordsOneEventALineOnceInitialized) {
    TestGame game;
    auto& analytics = game.Service<Analytics>();
    // Sent before Initialize, so it must turn up as a warning and be missing from the events
    // below.
    analytics.DesignEvent("Too:Early");
    analytics.Initialize();
    analytics.DesignEvent("Odd:\"name\"\n");
    analytics.AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "", "Gold");
    analytics.AdEvent(AdAction::Show, AdType::Interstitial, "yandex", "Inventory");

    // The empty third argument keeps its place, hence the two colons before Gold.
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre("Odd:\"name\"\n", "ad:reward_received:rewarded_video::Gold",
                                                    "ad:show:interstitial:yandex:Inventory"));
    EXPECT_THAT(game.log.Warnings(), ElementsAre(HasSubstr("Too:Early")));
}

TEST(Analytics, AButtonsSenderNeedsAnEventName) {
    TestGame game;
    game.OpenManagersOnly();
    auto& sender = game.Scene().Add<AnalyticsEventSender>();
    sender.SendEvent();
    // The first send used the default name, CustomEvent.
    sender.eventName.clear();
    sender.SendEvent();

    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre("CustomEvent"));
    EXPECT_THAT(game.log.Warnings(), ElementsAre(HasSubstr("Event name is empty.")));
}

}  // namespace
