/*
 * Checks when the player's profile goes to the server and what it carries. A change to the
 * inventory schedules a sync, which probes the connection before it uploads; a pause uploads at
 * once, and probes first only if an earlier probe failed. The tests change the inventory, move the
 * game's clock or its pause state, then count the requests that the test network recorded.
 */
#include <gmock/gmock.h>

#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;

namespace {

constexpr char Upload[] = "action=update_user_data";

// The managers alone, so that the only requests are theirs.
class ProfileUpload : public testing::Test {
protected:
    ProfileUpload() { game.OpenManagersOnly(); }

    int Uploads() { return game.Network().Count(Upload); }
    // Requests to the game's server have /api/ in them, so what is left over are the probes.
    int Probes() { return game.Network().Count() - game.Network().Count("/api/"); }

    TestGame game;
};

// The changes come at 0, 1 and 2 s and each restarts the wait. The sync is due at 2 + 2.5 = 4.5 s,
// so it is still pending at 4.4 s and has begun at 4.6 s.
TEST_F(ProfileUpload, FollowsTheLastOfABurstOfChangesByTwoAndAHalfSeconds) {
    for (int change = 0; change < 3; ++change) {
        game.Inventory().AddItem("Gold", 10);
        game.Advance(1);
    }
    game.Advance(1.4f);
    EXPECT_TRUE(game.Inventory().isSyncScheduled());
    EXPECT_EQ(Uploads() + Probes(), 0);

    game.Advance(0.2f);
    EXPECT_FALSE(game.Inventory().isSyncScheduled());
    EXPECT_EQ(Probes(), 1);
    game.Advance(10);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ProfileUpload, CarriesTheWholeProfileInOrder) {
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    game.Inventory().AddItem("Credits", 12500);
    game.Inventory().AddItem("FreeEXP", 7);
    game.Inventory().cars["Fiastro"].tu = 3;
    // An & that was not encoded would end the form field early.
    game.Inventory().SaveUsedPromoCodes({"A&B"});
    game.Prefs().SetString(prefs::StartBoxLotteryState, R"({"a":1})");
    game.App().SetPaused(true);

    const auto uploads = game.Network().Requests(Upload);
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(Probes(), 0);
    EXPECT_EQ(FormField(uploads[0], "promo_codes"), "[]");
    EXPECT_EQ(FormField(uploads[0], "lottery_states"), "{}");
    const HttpForm expected = {{"action", "update_user_data"},
                               {"user_id", game.UserId()},
                               {"inventory", R"({"Credits":12500,"FreeEXP":7})"},
                               {"cars", R"({"Fiastro":{"b":0,"t":0,"tr":0,"e":0,"tu":3,"i":0,"n":0}})"},
                               {"promo_codes", R"(["A&B"])"},
                               {"lottery_states", R"({"LotteryState_StartBox":"{\"a\":1}"})"},
                               {"gold", "0"},
                               {"credits", "12500"},
                               {"exp", "7"}};
    EXPECT_EQ(uploads[1].form, expected);
}

TEST_F(ProfileUpload, ProbesBeforeLeavingOnlyAfterAFailedProbe) {
    game.Network().offline = true;
    game.Inventory().AddItem("Gold", 10);
    game.Advance(3);
    game.App().SetPaused(true);
    game.App().SetPaused(false);
    // One failure comes from the scheduled sync, the other from the pause, which probes again
    // because the first probe failed.
    EXPECT_EQ(game.log.Count("Синхронизация не выполнена"), 2);
    EXPECT_EQ(Uploads() + Probes(), 0);

    game.Network().offline = false;
    game.App().Quit();
    EXPECT_EQ(Probes(), 1);
    EXPECT_EQ(Uploads(), 1);
}

TEST_F(ProfileUpload, AFailureIsLoggedAndNotRetried) {
    game.Network().Reply(Upload, "{}", 500);
    game.Inventory().AddItem("Gold", 10);
    // Many times the 2.5 s wait, so a retry on that schedule would show as a second upload.
    game.Advance(20);
    EXPECT_EQ(Uploads(), 1);
    EXPECT_TRUE(game.log.Has("Error updating inventory on server: "));
    EXPECT_EQ(game.Inventory().GetCurrencyAmount("Gold"), 10);
}

}  // namespace
