/*
 * Checks that the race and container statistics survive the loss of the local save and are sent in
 * the right form. StatsManager keeps its totals in the preferences, asks the server for its copy
 * when the managers open, and takes that copy only if it counts more races than its own. A pause
 * sends the totals once there is a race to tell of. Replies arrive while the game steps, so the
 * tests step it before they look at the result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "player/stats_manager.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// Reads Instance afresh at each call, so that no test holds on to a manager across a restart.
StatsManager& Stats() {
    return *StatsManager::Instance;
}

TEST(Statistics, AddUpAndComeBackFromTheServerAfterTheSaveIsLost) {
    TestGame game;
    // A container with a count of 0 is left out of the upload below.
    game.Prefs().SetString("stats.containers", R"({"EliteContainer": 0})");
    game.OpenManagersOnly();
    Stats().AddRaceStat(1, 1, 0, 0, 200);
    Stats().AddRaceStat(1, 0, 1, 0, 180.5f);
    Stats().AddRaceStat(1, 1, 0, 0, 210.5f);
    Stats().AddContainerOpenCount("RacerContainer");
    Stats().AddContainerOpenCount("RacerContainer");

    game.Restart();
    const auto uploads = game.Network().Requests("action=sync_stats");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(FormField(uploads[0], "stats"), R"({"races":{"total":3,"wins":2,"losses":1,"draws":0,)"
                                              R"("speedRecord":210.5},"containers":{"RacerContainer":2}})");

    // With the total gone the local count is 0, so the server's 3 races are more and its copy is
    // taken.
    for (const char* key : {"stats.races.total", "stats.races.wins", "stats.races.speedRecord", "stats.containers"})
        game.Prefs().DeleteKey(key);
    game.OpenManagersOnly();
    game.Step();
    EXPECT_EQ(Stats().GetRaceCount(), 3);
    EXPECT_EQ(Stats().GetWinCount(), 2);
    EXPECT_EQ(Stats().GetSpeedRecord(), 210.5f);
    EXPECT_EQ(Stats().GetContainerOpenCount("RacerContainer"), 2);
}

// A float widened to double would read 187.3000030517578. Earlier versions sent that, and it must still load.
TEST(Statistics, TheSpeedRecordTravelsAsTheShortestTextOfItsFloat) {
    const struct {
        float record;
        const char* sent;
    } cases[] = {{187.3f, "187.3"}, {0.1f, "0.1"}, {333.33334f, "333.33334"}, {3.4028235e38f, "3.4028235e+38"}};
    for (const auto& c : cases) {
        TestGame game;
        game.OpenManagersOnly();
        Stats().AddRaceStat(1, 1, 0, 0, c.record);
        game.App().SetPaused(true);
        game.Step(2);
        const auto uploads = game.Network().Requests("action=sync_stats");
        ASSERT_EQ(uploads.size(), 1u);
        // The doubled brace prints as one. It closes the object right after the number, so
        // 187.3000030517578 can't pass for 187.3.
        EXPECT_THAT(FormField(uploads[0], "stats"),
                    testing::Optional(testing::HasSubstr(fmt::format(R"("speedRecord":{}}})", c.sent))));
    }

    TestGame game;
    // 4 races beat the local 0, so this record is loaded. Narrowed to a float it is 187.3f again,
    // and it goes out as 187.3.
    game.Network().Reply("action=get_stats", R"({"success":true,"stats":{"races":{"total":4,"wins":1,"losses":3,)"
                                             R"("draws":0,"speedRecord":187.3000030517578},"containers":{}}})");
    game.OpenManagersOnly();
    game.Step(2);
    EXPECT_EQ(Stats().GetSpeedRecord(), 187.3f);
    game.App().SetPaused(true);
    game.Step(2);
    EXPECT_THAT(FormField(game.Network().Requests("action=sync_stats").at(0), "stats"),
                testing::Optional(testing::HasSubstr(R"("speedRecord":187.3})")));
}

TEST(Statistics, TheServersCopyWinsOnlyWithMoreRaces) {
    // 13 races beat the local 12, while 12 are a tie and leave the local copy. The reply with a
    // number for its containers changes nothing at all: its 13 races are not taken either.
    const struct {
        const char* reply;
        int wins;  // 5 of 12 races locally
        bool isError;
    } cases[] = {{R"({"success": true, "stats": {"races": {"total": 13, "wins": 9}}})", 9, false},
                 {R"({"success": true, "stats": {"races": {"total": 12, "wins": 9}}})", 5, false},
                 {R"({"success": false, "stats": {"races": {"total": 13, "wins": 9}}})", 5, false},
                 {R"({"success": true, "stats": {}})", 5, false},
                 {"", 5, false},
                 {R"({"success": true, "stats": {"races": {"total": 13}, "containers": 4}})", 5, true},
                 {"<html>", 5, true}};
    for (const auto& c : cases) {
        TestGame game;
        game.Network().Reply("action=get_stats", c.reply);
        game.OpenManagersOnly();
        // These races must be in place before the step that brings the reply, or there would be
        // nothing to compare it with.
        Stats().AddRaceStat(12, 5, 7, 0, 100);
        Stats().AddContainerOpenCount("RacerContainer");
        game.Step(2);
        EXPECT_EQ(Stats().GetWinCount(), c.wins) << c.reply;
        // The winning reply lists no containers and the local one disappears, so the copies are
        // not merged.
        EXPECT_EQ(Stats().GetContainerStats().empty(), c.wins == 9) << c.reply;
        EXPECT_EQ(game.log.Has("Ошибка разбора статистики с сервера: "), c.isError) << c.reply;
    }
}

TEST(Statistics, AreSentAtPauseOnceThereHasBeenARace) {
    TestGame game;
    game.OpenManagersOnly();
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    EXPECT_EQ(game.Network().Count("action=sync_stats"), 0);

    Stats().AddRaceStat(1, 0, 0, 1, 90);
    game.App().SetPaused(true);
    game.Step(2);
    EXPECT_EQ(game.log.Count("Статистика успешно синхронизирована."), 1);
}

TEST(Statistics, AnUnreadableContainerListStartsAfresh) {
    TestGame game;
    game.Prefs().SetString("stats.containers", "[1");
    game.OpenManagersOnly();
    Stats().AddContainerOpenCount("RacerContainer");
    // The first new count replaces the bad text, so the next start can read it.
    EXPECT_EQ(game.Prefs().GetString("stats.containers"), R"({"RacerContainer":1})");
    EXPECT_EQ(game.log.Errors().size(), 1u);
}

}  // namespace
