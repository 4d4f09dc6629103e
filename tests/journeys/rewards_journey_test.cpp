/*
 * Plays one racer's first two days through the widgets of a running TestGame, reading back widget
 * texts, the gold count and the log. The steps build on one another: gold claimed early is part of
 * later sums, and a restart must bring back the nickname, avatar and used code set before it.
 * Server time is moved before a restart, so the start-up already meets the new hour.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "garage/rewards/level_reward_checker.h"
#include "player/preference_keys.h"
#include "scenes/game.h"
#include "support/test_game.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// Empties the field first, so the second nickname does not depend on what the refused one left
// behind.
void Retype(TestGame& game, std::string_view field, const std::string& text) {
    game.GetWidget(field).Object().Get<TextField>()->SetText("");
    game.Type(field, text);
}

int Gold(TestGame& game) {
    return game.Inventory().GetCurrencyAmount(items::Gold);
}

// A racer who has just reached level 5 names themself, takes the level's reward, redeems a code and picks an avatar;
// the next day of the server's calendar brings a prize, once. Every restart goes through the real start-up, which
// brings the profile back from the server.
TEST(RewardsJourney, ANewRacerSettlesInAndComesBackTheNextDay) {
    TestGame game;
    game.Prefs().SetInt(prefs::AgreementAccepted, 1);
    // The stored 4 is one below the level that 2250 experience gives, which leaves the reward of
    // level 5 to claim.
    game.Prefs().SetInt(LevelRewardChecker::TempLevelKey, 4);
    game.OpenGarage({.items = {{items::FreeEXP, 2250}}, .settledIn = false});
    game.Step(2);

    ASSERT_TRUE(game.IsShown("SetNickname"));
    // The reward has to wait until the nickname prompt is gone.
    EXPECT_FALSE(game.IsShown("LevelReward"));
    // 24 characters, over the limit of 20.
    Retype(game, "NicknameInput", "TheFastestRacerOfThemAll");
    game.Tap("SubmitNickname");
    game.Step(2);
    EXPECT_THAT(game.TextOf("NicknameError"), HasSubstr("at most 20"));
    Retype(game, "NicknameInput", "Ace");
    game.Tap("SubmitNickname");
    game.Step(2);
    EXPECT_FALSE(game.IsShown("SetNickname"));
    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "Ace");

    game.Step();
    EXPECT_EQ(game.TextOf("LevelReward/ItemAmount"), "x150");
    game.Tap("LevelReward/Claim");
    EXPECT_EQ(Gold(game), 150);
    game.Step();
    EXPECT_FALSE(game.IsShown("DailyPrize")) << "the first visit offers nothing";

    game.Tap("PromoCodeButton");
    game.Type("PromoCodeInput", "holeshot");
    game.Tap("Redeem");
    game.Step(2);
    game.Tap("PromoReward/Claim");
    // 150 from the level and 100 from the code.
    EXPECT_EQ(Gold(game), 250);
    game.Tap("Redeem");
    EXPECT_EQ(game.TextOf("PromoCodeStatus"), "Вы уже использовали этот промо код.");
    game.Tap("PromoCodes/Close");

    game.Tap("ProfileButton");
    // Children count from zero, so index 4 is the fifth avatar.
    game.Tap(*game.GetWidget("Avatars/Content").Object().Children().at(4));
    game.Tap("Profile/Close");
    EXPECT_EQ(game.GetWidget("TopBar/Avatar").Object().Get<Image>()->picture, "images/avatars/avatar_5.svg");

    game.SetServerTime(game.ServerTime() + 24h);
    game.Restart();
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    game.Step(2);
    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "Ace");
    EXPECT_EQ(game.GetWidget("TopBar/Avatar").Object().Get<Image>()->picture, "images/avatars/avatar_5.svg");
    EXPECT_FALSE(game.IsShown("LevelReward"));
    game.Tap("ClaimDailyPrize");
    EXPECT_THAT(Gold(game), testing::AllOf(testing::Gt(250), testing::Le(300)));
    // Read before the claim is tapped and compared again after the last restart: the prize of 1 to
    // 50 gold is already counted here, and closing its window must add nothing.
    const int gold = Gold(game);
    game.Tap("DailyPrizeReward/Claim");

    game.Tap("PromoCodeButton");
    game.Type("PromoCodeInput", "HOLESHOT");
    game.Tap("Redeem");
    EXPECT_EQ(game.TextOf("PromoCodeStatus"), "Вы уже использовали этот промо код.") << "the server kept the list";
    game.Tap("PromoCodes/Close");

    // The five hours must not cross midnight on the server's calendar, or a second prize would be
    // due.
    game.SetServerTime(game.ServerTime() + 5h);
    game.Restart();
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    game.Step(2);
    EXPECT_FALSE(game.IsShown("DailyPrize")) << "not twice on the same day";
    EXPECT_EQ(Gold(game), gold);
    // The refused nickname is the one error of the whole journey; a code used twice is not logged
    // as one.
    EXPECT_THAT(game.log.Errors(), testing::ElementsAre(HasSubstr("at most 20")));
}

}  // namespace
