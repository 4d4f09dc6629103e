/*
 * Checks when the daily prize is offered and what a claim grants. The decision compares a stored
 * date with the one the server replies with, so tests set the stored date, shape the reply and
 * step the frames in which it arrives. The device clock is moved about to show that it plays no
 * part.
 */
#include <gmock/gmock.h>

#include "garage/rewards/daily_prize_manager.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr char Today[] = "2030-06-15";  // the server's date in TestGame, at noon

class DailyPrize : public testing::Test {
protected:
    // With no date stored, this is the first visit. The server's reply comes in the frame after the first.
    void Open(const char* lastClaim) {
        // The stored date is written after the garage opens but before the frames are stepped, so
        // it is in place when the server's date is compared with it.
        game.OpenGarage();
        if (lastClaim)
            game.Prefs().SetString(prefs::LastDailyPrizeDate, lastClaim);
        else
            game.Prefs().DeleteKey(prefs::LastDailyPrizeDate);
        game.Step(2);
    }

    std::string LastClaim() { return game.Prefs().GetString(prefs::LastDailyPrizeDate); }

    TestGame game;
};

TEST_F(DailyPrize, IsOfferedWhenTheStoredDateDiffersFromTheServersWhateverTheDeviceClockSays) {
    const struct {
        const char* lastClaim;
        // Any difference counts, not just an older date: 2031-01-01 lies ahead of the server and
        // is still offered. With nothing stored, today's date is saved and no prize is shown.
        bool offered;
    } cases[] = {{nullptr, false}, {Today, false}, {"2030-06-14", true}, {"2031-01-01", true}};
    for (const auto& c : cases) {
        game.RestartWithoutQuitting();
        game.wallClockStart += 24h * 40;
        Open(c.lastClaim);
        EXPECT_EQ(game.IsShown("DailyPrize"), c.offered) << (c.lastClaim ? c.lastClaim : "none");
        // Offering the prize does not touch the stored date; the claim does that.
        EXPECT_EQ(LastClaim(), c.lastClaim ? c.lastClaim : Today);
    }
}

TEST_F(DailyPrize, StaysHiddenUntilTheServersDateIsKnown) {
    game.Network().Hold("get-time.php");
    Open("2030-06-14");
    game.Advance(1);
    EXPECT_FALSE(game.IsShown("DailyPrize"));
    game.Network().Reply("get-time.php", R"({"server_time":"2030-06-15 12:00:00"})");
    game.Step(2);
    EXPECT_TRUE(game.IsShown("DailyPrize"));
}

TEST_F(DailyPrize, AFailedOrUnreadableTimeOffersNothing) {
    // In turn: the request fails, the time is no date, the expected key is absent, and the reply
    // is not JSON.
    const std::function<void()> failures[] = {
        [&] { game.Network().Fail("get-time.php"); },
        [&] { game.Network().Reply("get-time.php", R"({"server_time":"tomorrow"})"); },
        [&] { game.Network().Reply("get-time.php", R"({"time":"2030-06-16 10:00:00"})"); },
        [&] { game.Network().Reply("get-time.php", "<html>"); },
    };
    for (const auto& fail : failures) {
        game.RestartWithoutQuitting();
        // Errors from the previous pass would otherwise add to the count of one checked below.
        game.log.Clear();
        // The reply is set up before the garage opens, because opening it asks for the time.
        fail();
        Open("2030-06-14");
        EXPECT_FALSE(game.IsShown("DailyPrize"));
        EXPECT_EQ(game.log.Errors().size(), 1u);
        // The date survives a failure, so the prize is not lost for a later visit.
        EXPECT_EQ(LastClaim(), "2030-06-14");
    }
}

TEST_F(DailyPrize, AClaimGrantsOneToFiftyGoldAndShowsIt) {
    Open("2030-06-14");
    game.Tap("ClaimDailyPrize");
    const int gold = game.Inventory().GetCurrencyAmount(items::Gold);
    EXPECT_THAT(gold, testing::AllOf(testing::Ge(1), testing::Le(50)));
    EXPECT_EQ(LastClaim(), Today);
    EXPECT_FALSE(game.IsShown("DailyPrize"));
    game.Step();
    EXPECT_EQ(game.TextOf("DailyPrizeReward/ItemName"), "Gold");
    EXPECT_EQ(game.TextOf("DailyPrizeReward/ItemAmount"), std::to_string(gold));
    EXPECT_EQ(game.TextOf("DailyPrizeReward/WindowTitle"), "Today's prize");

    // Many claims reach both ends of the range and never pass them.
    auto& manager = *game.Scene().GetInChildren<DailyPrizeManager>(Search::IncludeInactive);
    std::set<int> seen;
    // If the 50 amounts are equally likely, 400 claims miss a given end about 3 times in 10,000.
    // Calling the manager directly skips the popup, which is closed by now.
    for (int claim = 0; claim < 400; ++claim) {
        const int before = game.Inventory().GetCurrencyAmount(items::Gold);
        manager.ClaimPrize();
        seen.insert(game.Inventory().GetCurrencyAmount(items::Gold) - before);
    }
    // The set is ordered, so its first and last elements are the smallest and largest amounts
    // granted.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 50);
}

}  // namespace
