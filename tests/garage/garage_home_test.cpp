/*
 * Checks the garage's home screen: the top bar's figures, the compensation messages, the order of
 * popups, the nickname prompt and the layout in two languages. Tests that go through several cases
 * build a new TestGame for each, so no balance or setting carries over. What must be known as the
 * garage starts, such as preferences and server replies, is set before it opens. One test builds
 * the home screen by itself to place its own popups.
 */
#include "scenes/garage/garage_home.h"

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

TEST(TopBar, GroupsDigitsWithSpacesOnAnyDeviceAndFollowsTheStore) {
    TestGame game;
    game.OpenGarage({.items = {{items::Credits, 1'234'560}}});
    // Added after the garage is open, so the text has to follow the change: 1,234,560 + 7 =
    // 1,234,567. The groups are parted by no-break spaces.
    game.Inventory().AddItem(items::Credits, 7);

    EXPECT_EQ(game.TextOf("TopBar/Credits"), "1\u00a0234\u00a0567");
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "0");
}

TEST(TopBar, ShowsProgressWithinTheLevel) {
    const struct {
        int experience;
        const char* level;
        // The bar runs between the experience at which the level starts and the one at which it
        // ends. Exactly 750 already counts as level 2, and at 13,000,000 the last bar is full.
        float from, to;
    } cases[] = {{0, "1 LVL", 0, 750}, {750, "2 LVL", 750, 1250}, {13'000'000, "100 LVL", 12'830'000, 13'000'000}};
    for (const auto& c : cases) {
        TestGame game;
        game.OpenGarage({.items = {{items::FreeEXP, c.experience}}});
        const Slider& bar = *game.GetWidget("TopBar/LevelProgress").Object().Get<Slider>();

        EXPECT_EQ(game.TextOf("TopBar/PlayerLevel"), c.level);
        EXPECT_EQ(Vec3(bar.minValue, bar.Value(), bar.maxValue), Vec3(c.from, c.experience, c.to)) << c.level;
    }
}

TEST(TopBar, ShowsPremiumTimeInItsLargestUnitAndRefreshesItOnce) {
    const struct {
        int secondsLeft;
        // After three seconds the text has moved on by a single refresh: 30 seconds left reads 29,
        // not 27. At 120 seconds that one refresh is enough to drop from two minutes to one.
        const char *atFirst, *later;
    } cases[] = {
        {-5, "0", "0"}, {90'000, "1д.", "1д."}, {5000, "1ч.", "1ч."}, {120, "2м.", "1м."}, {30, "30с.", "29с."}};
    for (const auto& c : cases) {
        TestGame game;
        // The end time is stored in whole seconds and set relative to the game's own clock, so the
        // result does not depend on when the test runs.
        const auto now = std::chrono::floor<std::chrono::seconds>(game.wallClockStart.time_since_epoch());
        game.Prefs().SetInt("premium_endtime", static_cast<int>(now.count()) + c.secondsLeft);
        game.OpenGarage();
        EXPECT_EQ(game.TextOf("TopBar/Premium"), c.atFirst);
        game.Advance(3);
        EXPECT_EQ(game.TextOf("TopBar/Premium"), c.later);
    }
}

TEST(CompensationMessages, ListDuplicatesNewestFirst) {
    TestGame game;
    game.OpenGarage({.cars = {{"Fiastro", {}}, {"Dunelle", {}}}});
    game.Tap("MessagesButton");
    EXPECT_TRUE(game.IsShown("NoMessages"));

    // Both cars are already owned, so adding them again pays compensation and leaves a message,
    // here while the window is open. Dunelle comes second and must be listed first.
    game.Inventory().AddItem("Fiastro", 1);
    game.Inventory().AddItem("Dunelle", 1);
    EXPECT_EQ(game.TextOf("Messages/Message"), "Компенсация за машину Dunelle в 250 Gold");
    EXPECT_FALSE(game.IsShown("NoMessages"));

    game.Tap("Messages/Close");
    game.Tap("MessagesButton");
    // Reopening the window must not list the two messages a second time.
    EXPECT_EQ(game.GetWidget("Messages/Content").Object().Children().size(), 2u);
}

TEST(GarageHome, PopupsThatAreDueTogetherComeOneAtATime) {
    TestGame game;
    game.OpenManagersOnly();
    // Kept inactive until both popups are in their slots, so neither can show before the other
    // exists.
    SceneObject& root = game.Scene().AddInactiveChild("Garage");
    const GarageHome home = BuildGarageHome(root);
    // Added first but due last: the slot decides the order, not the time of adding.
    const SceneObject& late = home.PopupSlot(Popup::ChannelInvitation).AddChild("Late");
    SceneObject& early = home.PopupSlot(Popup::Agreement).AddChild("Early");
    root.SetActive(true);

    game.Step();
    EXPECT_TRUE(early.IsActiveInHierarchy());
    EXPECT_FALSE(late.IsActiveInHierarchy());

    early.SetActive(false);
    game.Step();
    EXPECT_TRUE(late.IsActiveInHierarchy());
}

TEST(GarageHome, TheNicknamePromptHasNoWayOutButANicknameTheServerTakes) {
    TestGame game;
    // With the agreement accepted, its popup does not come before the nickname prompt.
    game.Prefs().SetInt(prefs::AgreementAccepted, 1);
    game.Network().Reply("action=set", R"({"status":"Taken","nickname":""})");
    game.OpenGarage({.settledIn = false});
    game.Step(2);
    ASSERT_TRUE(game.IsShown("SetNickname"));
    EXPECT_FALSE(game.IsShown("SetNickname/Close"));
    game.TapAt({4, 4});  // the shade around it
    game.Type("NicknameInput", "Ace");
    game.Tap("SubmitNickname");
    game.Step(2);
    EXPECT_EQ(game.TextOf("NicknameError"), "Taken");
    EXPECT_TRUE(game.IsShown("SetNickname"));

    // Drops the prepared refusal. The name typed earlier is still in the field, so the same
    // nickname is sent again and now accepted.
    game.Network().Forget();
    game.Tap("SubmitNickname");
    game.Step(2);
    EXPECT_FALSE(game.IsShown("SetNickname"));
    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "Ace");
}

TEST(GarageHome, ScreensFitEveryShapeInBothLanguages) {
    // Each route ends by closing its screen, so the next one starts from the home screen. The
    // steps within a route depend on the ones before: Done, for example, exists after Brisko is
    // bought.
    const std::vector<std::vector<std::string>> routes = {
        {"SellButton", "Sale/Cancel"},
        {"MessagesButton", "Messages/Close"},
        {"UpgradesButton", "Tires", "Transmission", "Engine", "Turbo", "Intake", "Nitrous", "Upgrades/Close"},
        {"ShopButton", "Cars/Solarch", "CarInfo/Close", "Cars/Talvera", "CarInfo/Close", "Cars/Brisko", "CarInfo/Buy",
         "CarBought/Done", "Kinds/premium", "Tiers/VI", "Shop/Close"}};
    for (const char* language : {"en", "ru"}) {
        for (const int width : {960, 1280, 1600}) {
            TestGame game({.language = language, .size = {width, 720}});
            game.OpenGarage(
                {.items = {{items::Credits, 99'999'999}, {items::Gold, 999'999}, {items::FreeEXP, 13'000'000}},
                 .cars = {{"Obsidra", {.b = 5}}, {"Fiastro", {}}}});
            for (const auto& route : routes) {
                for (const std::string& target : route) {
                    game.Tap(target);
                    game.Advance(0.2f);
                    // Stops at the first problem, and the message names the language, width and
                    // last tap.
                    ASSERT_THAT(game.LayoutProblems(), IsEmpty()) << language << width << " after " << target;
                }
            }
            EXPECT_THAT(game.log.Errors(), IsEmpty());
        }
    }
}

}  // namespace
