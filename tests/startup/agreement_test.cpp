/*
 * Opens the garage in a test game and follows the agreement that covers it: when it is shown, what
 * accepting it saves and reports, and which dialogs wait behind it. Stored preferences and
 * publisher links are set before the garage is opened, so that they are in place when it decides
 * what to show.
 */
#include <gmock/gmock.h>

#include "player/preference_keys.h"
#include "services/publisher_config.h"
#include "support/test_game.h"

using namespace engine;
using testing::Contains;

namespace {

TEST(Agreement, IsShownUntilAcceptedOnce) {
    const struct {
        std::optional<int> stored;
        // Only a stored 1 counts as accepted; nothing stored, 0 and 2 all bring the agreement up.
        bool shown;
    } cases[] = {{{}, true}, {0, true}, {2, true}, {1, false}};
    for (const auto& c : cases) {
        TestGame game;
        if (c.stored) game.Prefs().SetInt(prefs::AgreementAccepted, *c.stored);
        game.OpenGarage({.settledIn = false});
        EXPECT_EQ(game.IsShown("Agreement"), c.shown) << c.stored.value_or(-1);
    }
}

TEST(Agreement, AcceptingIsSavedAtOnceAndReported) {
    TestGame game;
    game.OpenGarage({.settledIn = false});
    EXPECT_THAT(game.TextOf("Agreement/Terms"), testing::HasSubstr("device id"));
    game.Tap("Agreement/Accept");
    EXPECT_FALSE(game.IsShown("Agreement"));
    EXPECT_THAT(game.AnalyticsEvents(), Contains("UI:AgreementAccepted"));

    // No regular quit here, so an acceptance that was saved only on the way out would be lost.
    game.RestartWithoutQuitting();
    game.OpenGarage({.settledIn = false});
    EXPECT_FALSE(game.IsShown("Agreement"));
    EXPECT_EQ(game.Prefs().GetInt(prefs::AgreementAccepted), 1);
}

TEST(Agreement, HasNoWayOutButAccepting) {
    TestGame game;
    game.OpenGarage({.settledIn = false});
    EXPECT_FALSE(game.IsShown("Agreement/Close"));
    game.TapAt({4, 4});  // the shade around it
    game.Step();
    EXPECT_TRUE(game.IsShown("Agreement"));
    // The nickname dialog is next in line, so its absence shows that the tap moved nothing on.
    EXPECT_FALSE(game.IsShown("SetNickname"));
}

TEST(Agreement, ComesBeforeTheChannelInvitation) {
    TestGame game({.language = "ru"});
    game.Service<PublisherConfig>().links.telegramChannel = "https://example.org/channel";
    // With the language, the link and this race count the invitation is due, as the end of the
    // test shows, so only the dialogs in front of it hold it back.
    game.Prefs().SetInt("stats.races.total", 20);
    game.OpenGarage({.settledIn = false});
    EXPECT_TRUE(game.IsShown("Agreement"));
    EXPECT_FALSE(game.IsShown("ChannelInvitation"));

    game.Tap("Agreement/Accept");
    game.Step();
    game.Type("NicknameInput", "Ace");  // the nickname comes between them
    game.Tap("SubmitNickname");
    game.Step(2);
    EXPECT_TRUE(game.IsShown("ChannelInvitation"));
}

TEST(Agreement, HidesLinksThatAreNotConfigured) {
    TestGame game;
    game.Service<PublisherConfig>().links.privacyPolicy = "https://example.org/privacy";
    game.OpenGarage({.settledIn = false});
    // Only the privacy link is set here.
    EXPECT_FALSE(game.IsShown("Agreement/UserAgreement"));
    game.Tap("Agreement/PrivacyPolicy");
    EXPECT_THAT(game.openedUrls, testing::ElementsAre("https://example.org/privacy"));
}

}  // namespace
