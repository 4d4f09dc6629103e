/*
 * Checks the reward formulas and the race clock's text as plain functions, without a game.
 */
#include "race/race_result.h"

#include <gtest/gtest.h>

#include <cmath>

using enum ResultCode;

TEST(RaceRewards, FollowTierResultAndTimeRatio) {
    const struct {
        ResultCode result;
        int tier;
        float playerTime, botTime;
        int credits, exp;
    } cases[] = {{Win, 1, 10, 11, 3718, 142}, {Defeat, 1, 11, 10, 1773, 59}, {Draw, 3, 12.5f, 12.5f, 7800, 258},
                 {Win, 5, 9, 10, 18778, 717}, {Win, 5, 0, 10, 0, 0},         {Defeat, 5, 10, 0, 0, 0},
                 {Win, 5, 1e-40f, 10, 0, 0},  {Draw, 5, NAN, 10, 0, 0}};
    // A time that is zero, NaN or as tiny as 1e-40 must give no reward, whatever the result.
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateCreditsReward(c.result, c.tier, c.playerTime, c.botTime), c.credits) << c.playerTime;
        EXPECT_EQ(CalculateExpReward(c.result, c.tier, c.playerTime, c.botTime), c.exp) << c.playerTime;
    }
}

TEST(RaceRewards, TheExperienceBonusCountsWholeTensAndRoundsHalvesToEven) {
    // 55 has 5 whole tens, and 50% of 5 is 2.5, which rounds to 2; 75 gives 3.5, which rounds to
    // 4.
    for (const auto& [exp, bonus] : {std::pair{55, 2}, {75, 4}, {9, 0}}) EXPECT_EQ(CalculateExpBonus(50, exp), bonus);
}

TEST(RaceClock, ShowsMinutesSecondsAndMilliseconds) {
    EXPECT_EQ(FormatTime(0), "00:00:000");
    // The 432.5 ms are cut to 432, not rounded up.
    EXPECT_EQ(FormatTime(65.4325f), "01:05:432");
    EXPECT_EQ(FormatTime(125), "02:05:000");
}
