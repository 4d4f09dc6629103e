/*
 * Checks the reward a player gets in the garage for reaching a new level. The stored marker holds
 * the level last dealt with; the checker compares it with the level that the experience gives,
 * pays from its table and moves the marker up. Open prepares both values, and later checks are
 * started by calling CheckForLevelReward directly.
 */
#include <gmock/gmock.h>

#include "garage/rewards/level_reward_checker.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// Totals that put the player on that level. They lie 750 apart, so adding Level6 - Level5 lifts
// the player by one level.
constexpr int Level5 = 2250, Level6 = 3000, Level7 = 3750;  // FreeEXP

class LevelRewards : public testing::Test {
protected:
    // With no marker, this is the first visit.
    void Open(int experience, std::optional<int> marker) {
        // Has to be stored before the garage opens, because the first check runs then.
        if (marker) game.Prefs().SetInt(LevelRewardChecker::TempLevelKey, *marker);
        game.OpenGarage({.items = {{items::FreeEXP, experience}}});
        game.Step();
        checker = game.Scene().GetInChildren<LevelRewardChecker>(Search::IncludeInactive);
    }

    // -1 means that no marker is stored.
    int Marker() { return game.Prefs().GetInt(LevelRewardChecker::TempLevelKey, -1); }
    int Count(const char* item) { return game.Inventory().GetItemQuantity(item); }

    TestGame game;
    Ref<LevelRewardChecker> checker;
};

TEST_F(LevelRewards, TheFirstVisitOnlyRemembersTheLevel) {
    Open(Level7, std::nullopt);
    EXPECT_EQ(Marker(), 7);
    EXPECT_FALSE(game.IsShown("LevelReward"));
    EXPECT_EQ(Count(items::Gold), 0);
}

TEST_F(LevelRewards, OnlyTheLevelReachedIsRewarded) {
    Open(Level5, 3);  // the table has rewards for levels 4 and 5
    EXPECT_EQ(Marker(), 5);
    EXPECT_EQ(Count(items::Gold), 150);
    EXPECT_EQ(Count("RacerContainer"), 0);
    EXPECT_EQ(game.TextOf("LevelReward/WindowTitle"), "LEVEL 5");
    EXPECT_EQ(game.TextOf("LevelReward/Description"), "WELL DRIVEN! YOUR REWARD:");
    EXPECT_EQ(game.TextOf("LevelReward/ItemName"), "Gold");
    EXPECT_EQ(game.TextOf("LevelReward/ItemAmount"), "x150");
    game.Tap("LevelReward/Claim");
    EXPECT_FALSE(game.IsShown("LevelReward"));

    // The marker is 5 by now, so another check pays nothing.
    checker->CheckForLevelReward();
    EXPECT_EQ(Count(items::Gold), 150);
}

TEST_F(LevelRewards, ALevelWithoutARewardLeavesTheMarkerWhereItWas) {
    const LevelRewardsData table{.rewards = {{4, "Gold", 10}, {6, "Credits", 20}, {6, "Gold", 30}}};
    Open(Level5, 3);
    game.Tap("LevelReward/Claim");
    // Opening has paid 150 Gold from the game's own table. The marker goes back to 3 so that the
    // next check sees a new level again.
    game.Prefs().SetInt(LevelRewardChecker::TempLevelKey, 3);
    checker->levelRewardsData = &table;

    checker->CheckForLevelReward();
    // Level 5 has no entry here: the 10 Gold of level 4 are not paid in its place, and the marker
    // waits at 3.
    EXPECT_EQ(Marker(), 3);
    EXPECT_EQ(Count(items::Gold), 150);

    game.Inventory().AddItem(items::FreeEXP, Level6 - Level5);
    checker->CheckForLevelReward();
    EXPECT_EQ(Marker(), 6);
    // Two entries name level 6 and the first one counts: 20 Credits, and none of the 30 Gold.
    EXPECT_EQ(Count(items::Credits), 20);
    EXPECT_EQ(Count(items::Gold), 150);
}

TEST_F(LevelRewards, NothingAtTheMarkersLevel) {
    Open(Level5, 5);
    EXPECT_FALSE(game.IsShown("LevelReward"));
    EXPECT_EQ(Count(items::Gold), 0);
}

}  // namespace
