/*
 * Walks through the garage's windows in English and Russian at three screen widths and asks after
 * each tap whether anything on screen is cut or out of place. The helpers fill the windows with
 * links and a long leaderboard before the garage opens, so that the layout is measured under load.
 * One route of button names drives the whole walk.
 */
#include <gmock/gmock.h>

#include "services/publisher_config.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// Every link configured, so that every button is there to be measured.
void ConfigureLinks(TestGame& game) {
    auto& links = game.Service<PublisherConfig>().links;
    links.userAgreement = "https://example.org/terms";
    links.privacyPolicy = "https://example.org/privacy";
    links.telegramChannel = "https://example.org/channel";
}

// Makes the rows wide: ten nicknames of 20 W's, eight-digit experience and a four-digit place for
// the player, who also brings in the separator.
void ReplyWithAFullLeaderboard(TestGame& game) {
    std::string top;
    for (int position = 1; position <= 10; ++position) {
        top += fmt::format(R"({}{{"position":{},"user_id":"id{}","nickname":"{}","exp":{}}})", position > 1 ? "," : "",
                           position, position, std::string(20, 'W'), 99'999'999 - position);
    }
    game.Network().Reply("leaderboard.php", "{\"top\":[" + top + R"(],"aroundPlayer":[{"position":4321,"user_id":")" +
                                                game.UserId() + R"(","nickname":"Tester","exp":12}]})");
    game.Network().Reply("leaderboard_pos.php", R"({"position":4321})");
}

TEST(MenuScreens, FitEveryShapeInBothLanguages) {
    // The order matters: each button has to be on screen after the taps before it. The walk begins
    // with the agreement and the nickname, which settledIn = false leaves to be done.
    const std::vector<std::string> route = {
        "Agreement/Accept", "SubmitNickname", "ChannelInvitation/Close", "SettingsButton",    "RegionButton",
        "Region/Close",     "Settings/Close", "LeaderboardButton",       "Leaderboard/Close", "OffersButton",
        "Offers/OfferCard", "Offer/Take",     "OfferTaken/Claim",        "Offers/Close"};
    for (const char* language : {"en", "ru"}) {
        // At a height of 720 these are 4:3, 16:9 and 20:9.
        for (const int width : {960, 1280, 1600}) {
            TestGame game({.language = language, .size = {width, 720}});
            ConfigureLinks(game);
            ReplyWithAFullLeaderboard(game);
            game.Prefs().SetInt("stats.races.total", 11);
            game.OpenGarage({.settledIn = false});
            ASSERT_THAT(game.LayoutProblems(), IsEmpty()) << language << width;
            for (const std::string& target : route) {
                // The channel invitation comes up in Russian only, so in English there is nothing
                // to close.
                if (target == "ChannelInvitation/Close" && std::string(language) != "ru") continue;
                if (target == "SubmitNickname") game.Type("NicknameInput", "Ace");
                game.Tap(target);
                game.Advance(0.3f);
                // An assertion, because the later taps build on this screen; the message names the
                // language, the width and the last button.
                ASSERT_THAT(game.LayoutProblems(), IsEmpty()) << language << width << " after " << target;
            }
            EXPECT_THAT(game.log.Errors(), IsEmpty());
        }
    }
}

}  // namespace
