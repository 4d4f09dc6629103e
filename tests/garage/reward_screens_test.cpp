/*
 * Walks through the screens that greet a player in the garage and checks that they come in turn
 * and fit. The first test prepares a player for whom several popups are due, then taps along a
 * fixed route in two languages and three widths, looking for layout problems before each tap. The
 * second measures where the name and level stand, to show that a long nickname moves nothing.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "garage/rewards/level_reward_checker.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// Everything that greets a player who has just reached level 5 on a new day and has no nickname yet.
void OpenWithEveryPopupDue(TestGame& game) {
    game.Prefs().SetInt(prefs::AgreementAccepted, 1);
    game.Prefs().SetString(prefs::LastDailyPrizeDate, "2030-06-14");
    // The stored level is 4, while the 2250 experience given below makes level 5, so one level
    // reward is due.
    game.Prefs().SetInt(LevelRewardChecker::TempLevelKey, 4);
    game.OpenGarage({.items = {{items::FreeEXP, 2250}}, .settledIn = false});
    game.Step(2);
}

TEST(RewardScreens, PopupsComeOneAtATimeAndEveryScreenFitsEveryShapeInBothLanguages) {
    // The order is part of the test: each popup must be there when its button's turn comes.
    // SubmitNickname stands twice because the first name is refused.
    const std::vector<std::string> route = {"SubmitNickname",  "SubmitNickname",         "LevelReward/Claim",
                                            "ClaimDailyPrize", "DailyPrizeReward/Claim", "PromoCodeButton",
                                            "Redeem",          "PromoReward/Claim",      "PromoCodes/Close",
                                            "ProfileButton",   "Profile.Tab.Cars",       "Profile.Tab.Boxes",
                                            "Profile/Close"};
    for (const char* language : {"en", "ru"}) {
        for (const int width : {960, 1280, 1600}) {
            // Each of the six combinations gets a fresh game, so popups are due again and the
            // error log starts empty.
            TestGame game({.language = language, .size = {width, 720}});
            OpenWithEveryPopupDue(game);
            int submits = 0;
            for (const std::string& target : route) {
                if (target == "SubmitNickname") {
                    // Refused for one letter too many, then taken.
                    game.GetWidget("NicknameInput").Object().Get<TextField>()->SetText("");
                    // The first name has 21 letters, one over the limit of 20; the second attempt
                    // sends Ace.
                    game.Type("NicknameInput", submits++ == 0 ? std::string(21, 'a') : "Ace");
                }
                if (target == "Redeem") game.Type("PromoCodeInput", "holeshot");
                // While the nickname is being asked for, the later popups have to wait.
                if (game.IsShown("SetNickname")) {
                    for (const char* later : {"LevelReward", "DailyPrize", "DailyPrizeReward"})
                        EXPECT_FALSE(game.IsShown(later)) << later;
                }
                ASSERT_THAT(game.LayoutProblems(), IsEmpty()) << language << width << " before " << target;
                game.Tap(target);
                game.Advance(0.2f);
            }
            // The match is exact: any other error along the route fails the test, and so does a
            // missing refusal.
            EXPECT_THAT(game.log.Errors(),
                        testing::ElementsAre("Ошибка сервера: A nickname can have at most 20 characters."))
                << language << width << ": only the refused nickname";
        }
    }
}

TEST(RewardScreens, ANicknameIsShownAsItStandsAndALongOneStaysInItsPlace) {
    // Returns the corner of the level label, so that two nicknames can be compared by where they
    // leave it.
    const auto levelPlace = [](const std::string& nickname) {
        TestGame game;
        game.Prefs().SetString(prefs::Nickname, nickname);
        game.Prefs().SetInt(prefs::AgreementAccepted, 1);
        game.OpenGarage({.settledIn = false});
        // The date comes from the server's clock, so it is written after the garage opens, but
        // before the steps that could bring up the daily prize.
        game.Prefs().SetString(prefs::LastDailyPrizeDate, FormatIsoDate(game.ServerTime()));
        game.Step(2);
        EXPECT_EQ(game.GetWidget("TopBar/Nickname").Object().Get<Label>()->text, nickname);
        const Rect name = game.GetWidget("TopBar/Nickname").ScreenRect();
        const Rect button = game.GetWidget("TopBar/ProfileButton").ScreenRect();
        // The far corner is drawn in by 1, so a name that ends exactly on the button's edge still
        // counts as inside.
        EXPECT_TRUE(button.Contains(name.min) && button.Contains(name.max - Vec2(1))) << nickname;

        game.Tap("ProfileButton");
        EXPECT_EQ(game.GetWidget("ProfileNickname").Object().Get<Label>()->text, nickname);
        const Rect profileName = game.GetWidget("ProfileNickname").ScreenRect();
        EXPECT_LE(profileName.Size().x, game.GetWidget("Identity").ScreenRect().Size().x) << nickname;
        return game.GetWidget("TopBar/PlayerLevel").ScreenRect().min;
    };
    const Vec2 usual = levelPlace("Ace");
    // The name is 63 characters long with its tags, and it goes straight into the preferences,
    // past the limit that the server sets. The tags must stay plain text, and the level must not
    // move.
    EXPECT_EQ(levelPlace("<color=#ff0000>" + std::string(40, 'W') + "</color>"), usual);
}

}  // namespace
