/*
 * Drives the start of the game from the connection check through the profile download to the scene
 * that follows, and checks both the starts that get through and those that stop at a status. A
 * test steers the server either by RestartAgainst, which changes its configuration, or by a canned
 * reply to the download, mostly built with ReplyWith. It then calls ReachScene for a start that
 * must succeed or FinalStatus for one that must stop. Whatever a start needs is set before time is
 * advanced. The comparison of version numbers is tested by itself at the end.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "player/preference_keys.h"
#include "services/publisher_config.h"
#include "startup/version.h"
#include "support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// Picks the profile download out of the requests, both to answer it and to count it.
constexpr char Download[] = "action=get_user_data";
// One Gold here against 900 in the good reply tells which copy is in use.
constexpr char LocalInventory[] = R"({"Gold": 1})";

// A good reply with the changes merged in; a null removes its member.
std::string ReplyWith(const char* changes) {
    // The members of user_data are strings that hold JSON of their own. A change therefore
    // replaces such a string whole, and the text inside can be broken while the reply around it
    // stays well-formed.
    Json reply = {{"success", true},
                  {"user_data",
                   {{"inventory", R"({"Gold": 900})"},
                    {"cars", R"({"Marlow": {"e": 2}})"},
                    {"promo_codes", R"([ "A" ])"},
                    {"lottery_states", "null"}}}};
    reply.merge_patch(ParseJson(changes));
    return CompactJson(reply);
}

class Startup : public testing::Test {
protected:
    void RestartAgainst(server::ServerConfig config) {
        // Read when the game is set up, so it takes the restart below to have an effect.
        game.setup.options.serverConfig = std::move(config);
        game.RestartWithoutQuitting();
    }

    // The status at which the loader has come to rest.
    std::string FinalStatus() {
        game.Advance(2);
        // Still in the startup scene and no longer busy: the loader has stopped and is not just
        // slow.
        EXPECT_EQ(game.World().Scenes().ActiveName(), scene_names::Startup);
        EXPECT_FALSE(game.IsShown("Busy"));
        EXPECT_THAT(game.LayoutProblems(), IsEmpty());
        return game.TextOf("Status");
    }

    TestGame game;
};

TEST_F(Startup, AFirstStartOpensTheTutorialAndALaterOneTheGarageWithWhatWasEarned) {
    ASSERT_TRUE(game.ReachScene(scene_names::Race));
    EXPECT_THAT(game.AnalyticsEvents(), testing::IsSupersetOf({"Game:StartLoading", "Tutorial:StartLoading"}));
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Other");
    // Without this key the next start leads to the garage and not into the tutorial race.
    game.Prefs().DeleteKey(prefs::IsTutorialActive);
    game.Inventory().AddItem("Credits", 3000);
    game.Inventory().AddItem("Fiastro", 1);

    game.setup.options.serverConfig = {.isRussian = true};
    game.Restart();  // at once: only the upload at quit can have carried them
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_EQ(game.Inventory().GetCurrencyAmount("Credits"), 3000);
    EXPECT_TRUE(game.Inventory().cars.contains("Fiastro"));
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Russia");
    EXPECT_THAT(game.AnalyticsEvents(), Contains("Game:StartLoading").Times(1));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Startup, TheServersCopyWinsOverChangesItNeverGot) {
    game.OpenManagersOnly();
    game.Inventory().AddItem("Credits", 100);
    // Time enough for the 100 to be uploaded. The 5 added afterwards exist only locally when the
    // game restarts without quitting, so 100 comes back and not 105.
    game.Advance(3);
    game.Inventory().AddItem("Credits", 5);
    game.RestartWithoutQuitting();
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_EQ(game.Inventory().GetCurrencyAmount("Credits"), 100);
}

TEST_F(Startup, WritesTheProfileAndOnlyLotteryKeysFromTheLotteryStates) {
    game.Network().Reply(Download, ReplyWith(R"({"user_data": {"ban": 0, "lottery_states":
        "{\"LotteryState_Other\": \"{ }\", \"ActiveBoosters\": \"x\"}"}})"));
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));

    EXPECT_EQ(game.Inventory().GetCurrencyAmount("Gold"), 900);
    EXPECT_EQ(game.Inventory().cars, (OwnedCars{{"Marlow", {.e = 2}}}));
    // The reply had spaces inside the brackets; they are gone because the list is parsed and
    // written anew. The lottery state below is stored as it came, space included.
    EXPECT_EQ(game.Prefs().GetString(prefs::UsedPromoCodes), R"(["A"])");
    EXPECT_EQ(game.Prefs().GetString("LotteryState_Other"), "{ }");
    EXPECT_FALSE(game.Prefs().HasKey("ActiveBoosters"));
    EXPECT_THAT(game.log.Warnings(), Contains(HasSubstr("ActiveBoosters")));
}

TEST_F(Startup, WithNoProfileTheLocalSaveIsPlayed) {
    // An empty body, null, a refusal and a success without user data all mean that there is no
    // profile, which is no error.
    for (const char* reply : {"", "null", R"({"success": false, "user_data": []})", R"({"success": true})"}) {
        game.RestartWithoutQuitting();
        // Set after the restart and before any time passes, so that the loader finds both the save
        // and the reply.
        game.Prefs().SetString(prefs::Inventory, LocalInventory);
        game.Network().Reply(Download, reply);
        ASSERT_TRUE(game.ReachScene(scene_names::Garage)) << reply;
        EXPECT_EQ(game.Inventory().GetCurrencyAmount("Gold"), 1) << reply;
        EXPECT_FALSE(game.Prefs().HasKey(prefs::PlayerRegion)) << reply;
    }
    // The log runs on over the restarts, so this is one message for each of the four replies.
    EXPECT_EQ(game.log.Count("Профиль не найден."), 4);
}

TEST_F(Startup, ABadReplyEndsWithItsStatus) {
    // The shape of the reply is checked first: a wrong type, a missing member or an unreadable
    // minimum version makes no sense as a whole. Only then are the strings inside parsed, and each
    // of them fails with a status of its own.
    const struct {
        std::string reply;
        const char* status;
        // True where the fault lies in the cars, the promo codes or the lottery states. These come
        // after the inventory, which has already replaced the local one by then.
        bool inventoryWritten = false;
    } cases[] = {
        {"<html>", "Ошибка разбора JSON: "},
        {"[1, 2]", "makes no sense"},
        {ReplyWith(R"({"user_data": "none"})"), "makes no sense"},
        {ReplyWith(R"({"user_data": {"promo_codes": null}})"), "makes no sense"},
        {ReplyWith(R"({"min_version": "latest"})"), "makes no sense"},
        {ReplyWith(R"({"user_data": {"inventory": ""}})"), "inventory could not"},
        {ReplyWith(R"({"user_data": {"inventory": "{\"Gold\": 9"}})"), "inventory could not"},
        {ReplyWith(R"({"user_data": {"inventory": "[9]"}})"), "inventory could not"},
        {ReplyWith(R"({"user_data": {"cars": "null"}})"), "cars could not", true},
        {ReplyWith(R"({"user_data": {"cars": "[]"}})"), "cars could not", true},
        {ReplyWith(R"({"user_data": {"cars": "{"}})"), "Ошибка разбора JSON: ", true},
        {ReplyWith(R"({"user_data": {"promo_codes": "{}"}})"), "promo codes could not", true},
        {ReplyWith(R"({"user_data": {"lottery_states": "[]"}})"), "lottery could not", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        game.RestartWithoutQuitting();
        game.Prefs().SetString(prefs::Inventory, LocalInventory);
        game.Network().Reply(Download, c.reply);
        EXPECT_THAT(FinalStatus(), HasSubstr(c.status));
        EXPECT_EQ(game.Prefs().GetString(prefs::Inventory) != LocalInventory, c.inventoryWritten);
        // A start that succeeds with a profile stores the region, so its absence shows that the
        // loader gave up before that.
        EXPECT_FALSE(game.Prefs().HasKey(prefs::PlayerRegion));
    }
}

TEST_F(Startup, AServerErrorIsFinalEvenWithAGoodBody) {
    game.Network().Reply(Download, ReplyWith("{}"), 500);
    EXPECT_THAT(FinalStatus(), HasSubstr("did not answer"));
    // Unlike being offline, this is not tried again: half a minute later there is still one
    // request.
    game.Advance(30);
    EXPECT_EQ(game.Network().Count(Download), 1);
}

TEST_F(Startup, ABanComesBeforeTheVersion) {
    // Both reasons to stop apply at once, and only the ban may show.
    RestartAgainst({.minVersion = "9.0", .bannedIds = {game.UserId()}});
    EXPECT_THAT(FinalStatus(), HasSubstr("banned"));
    EXPECT_TRUE(game.IsShown("BanPanel"));
    EXPECT_FALSE(game.IsShown("UpdateButton"));
    // Nothing of the profile was written for a banned player.
    EXPECT_FALSE(game.Prefs().HasKey(prefs::Cars));
}

TEST_F(Startup, AnOldClientIsSentToItsStore) {
    const PublisherConfig::Links stores{.googlePlay = "https://android.example", .appStore = "https://iphone.example"};
    // A null store means that no button is expected: either no link is configured or the platform
    // has no store. The message about the update appears all the same.
    const std::tuple<Platform, PublisherConfig::Links, const char*> cases[] = {
        {Platform::Android, stores, "https://android.example"},
        {Platform::IPhone, stores, "https://iphone.example"},
        {Platform::Android, {}, nullptr},
        {Platform::Desktop, stores, nullptr}};
    for (const auto& [platform, links, store] : cases) {
        game.setup.platform = platform;
        // The list is kept from case to case, and ElementsAre below wants this case's address
        // alone.
        game.openedUrls.clear();
        RestartAgainst({.minVersion = "1.0.1"});
        game.Service<PublisherConfig>().links = links;
        EXPECT_EQ(FinalStatus(), "Please update the game to version 1.0.1");
        EXPECT_TRUE(game.IsShown("UpdatePanel"));
        ASSERT_EQ(game.IsShown("UpdateButton"), store != nullptr);
        if (!store) continue;
        game.Tap("UpdateButton");
        EXPECT_THAT(game.openedUrls, testing::ElementsAre(store));
    }
    // The setup still asks for version 1.0.1, but on the web the game starts regardless.
    game.setup.platform = Platform::Web;
    game.RestartWithoutQuitting();
    EXPECT_TRUE(game.ReachScene(scene_names::Race));
}

TEST_F(Startup, OfflineItCountsDownAndTriesAgain) {
    game.Network().offline = true;
    // Half a second in, so that each reading below falls between two ticks of the countdown.
    game.Advance(0.5f);
    // The second 5 is the countdown starting over after a check that failed again.
    for (const int left : {5, 4, 3, 2, 1, 5}) {
        EXPECT_EQ(game.TextOf("Status"), fmt::format("Re-check after {} seconds....", left));
        EXPECT_TRUE(game.IsShown("NoInternetPanel"));
        game.Advance(1);
    }
    EXPECT_EQ(game.Network().Count(), 0);

    game.Network().offline = false;
    // Keeps the download unanswered, so that the panel is seen to go as soon as the network is
    // back and not only once the profile is there.
    game.Network().Hold(Download);
    // The loop ended 6.5 seconds in and the second countdown began at about 5, so this goes past
    // the next check at about 10.
    game.Advance(5);
    EXPECT_FALSE(game.IsShown("NoInternetPanel"));
    game.Network().Reply(Download, ReplyWith("{}"));
    EXPECT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_EQ(game.Network().Count(Download), 1);
}

TEST_F(Startup, EveryPanelFitsInBothLanguagesOnAnyScreen) {
    for (const char* language : {"en", "ru"}) {
        for (const glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
            game.setup.language = language;
            game.setup.size = size;
            for (const std::string_view panel : {"NoInternetPanel", "BanPanel", "UpdatePanel"}) {
                // The minimum version is too high in all three cases, but being offline or banned
                // comes first, so it decides only for the update panel.
                RestartAgainst({.minVersion = "2.0", .bannedIds = {panel == "BanPanel" ? game.UserId() : ""}});
                game.Network().offline = panel == "NoInternetPanel";
                game.Advance(0.5f);
                // A text without a translation would show its key, which contains this prefix.
                EXPECT_THAT(game.TextOf(panel), Not(HasSubstr("Startup."))) << panel;
                EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << language << size.x << panel;
            }
        }
    }
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(Versions, CompareNumberByNumber) {
    // No value means that one of the two texts is not a version. A minimum has two to four parts,
    // each a plain number that fits its type. Parts compare as numbers, so 1.10 is above 1.9, and
    // a missing part ranks below a zero: 1.2 does not satisfy 1.2.0, while 1.2.0 satisfies 1.2.
    const struct {
        const char* version;
        const char* minimum;
        std::optional<bool> compatible;
    } cases[] = {{"1.2.0", "1.2.0", true}, {"1.10", "1.9", true},     {"1.2.0", "1.2", true},
                 {"1.2", "1.2.0", false},  {"1.9.9.9", "2.0", false}, {"1.0", "1", {}},
                 {"1.0", "1.", {}},        {"1.0", "1.2.3.4.5", {}},  {"1.0", "1.-2", {}},
                 {"1.0b", "1.0", {}},      {"1.0", "", {}},           {"1.0", "1.99999999999", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(IsVersionCompatible(c.version, c.minimum), c.compatible) << c.version << " " << c.minimum;
}

}  // namespace
