/*
 * Checks the profile window against the player's data: the chosen avatar, the cars owned of each
 * kind, and the statistics of races and boxes. Each test opens the garage and then the profile by
 * its button, and compares widgets with preferences, inventory and catalogue. Expected car totals
 * and box names are taken from the catalogue, so new content does not break the tests. Data that
 * the garage must find on opening has to be written before Open.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

class ProfileScreen : public testing::Test {
protected:
    void Open(const ReturningPlayer& player = {}) {
        game.OpenGarage(player);
        game.Tap("ProfileButton");
    }

    // The pointers are borrowed from the scene, which owns the choices. Callers collect them
    // afresh for each use instead of keeping them across taps.
    std::vector<SceneObject*> AvatarChoices() {
        std::vector<SceneObject*> choices;
        for (const auto& child : game.GetWidget("Avatars/Content").Object().Children()) choices.push_back(child.get());
        return choices;
    }

    // A choice is highlighted when the Image on the choice itself is enabled. The order is that of
    // AvatarChoices, so the same index means the same avatar in both.
    std::vector<bool> Highlights() {
        std::vector<bool> on;
        for (const SceneObject* choice : AvatarChoices()) on.push_back(choice->Get<Image>()->IsEnabled());
        return on;
    }

    std::string Picture(std::string_view path) { return game.GetWidget(path).Object().Get<Image>()->picture; }

    TestGame game;
};

TEST_F(ProfileScreen, AChosenAvatarIsShownKeptAndHighlighted) {
    Open();
    ASSERT_EQ(AvatarChoices().size(), 12u);
    // Nothing was stored beforehand, so opening the profile has to settle on the first avatar and
    // write it down.
    EXPECT_EQ(game.Prefs().GetString(prefs::SelectedAvatar), "avatar_1");
    EXPECT_EQ(Highlights().front(), true);

    game.Tap(*AvatarChoices()[2]);
    EXPECT_EQ(game.Prefs().GetString(prefs::SelectedAvatar), "avatar_3");
    EXPECT_EQ(Picture("ProfileAvatar"), "images/avatars/avatar_3.svg");
    EXPECT_EQ(Picture("TopBar/Avatar"), "images/avatars/avatar_3.svg");
    // Comparing all twelve flags also proves that the highlight of avatar_1 went out.
    std::vector<bool> expected(12, false);
    expected[2] = true;
    EXPECT_EQ(Highlights(), expected);
}

TEST_F(ProfileScreen, AnAvatarThatIsGoneGivesWayToTheFirstAndIsOverwritten) {
    // No choice has this name. It must be replaced in the preferences too, not merely covered by a
    // default picture.
    game.Prefs().SetString(prefs::SelectedAvatar, "retired");
    Open();
    EXPECT_EQ(game.Prefs().GetString(prefs::SelectedAvatar), "avatar_1");
    EXPECT_EQ(Picture("ProfileAvatar"), "images/avatars/avatar_1.svg");
}

TEST_F(ProfileScreen, CountsOwnedCarsByKindAgainstTheCatalogue) {
    // Ghost is not in the catalogue, so three owned entries count as two cars.
    Open({.cars = {{"Fiastro", {}}, {"Obsidra", {}}, {"Ghost", {}}}});
    const auto& catalogue = ItemManager::Instance->allItems->cars;
    const auto total = [&](std::string_view kind) { return std::ranges::count(catalogue, kind, &CarSO::Type); };
    // The reference cast throws if the item is not a car, so a wrong name cannot pass as a car
    // without a kind.
    const auto kindOf = [&](const char* name) {
        return dynamic_cast<const CarSO&>(*ItemManager::Instance->GetItemByFileName(name)).Type;
    };
    game.Tap("Profile.Tab.Cars");

    EXPECT_EQ(game.TextOf("AllCars/Count"), fmt::format("2/{}", catalogue.size()));
    for (const auto& [kind, group] : {std::pair{"premium", "PremiumCars"},
                                      {"collectible", "CollectibleCars"},
                                      {"researchable", "ResearchableCars"}}) {
        // Each comparison adds 0 or 1. If both cars were premium, this would be 2 for premium and
        // 0 for the other kinds.
        const int mine = (kindOf("Fiastro") == kind) + (kindOf("Obsidra") == kind);
        EXPECT_EQ(game.TextOf(fmt::format("{}/Count", group)), fmt::format("{}/{}", mine, total(kind))) << kind;
        const Slider& bar = *game.GetWidget(fmt::format("{}/Share", group)).Object().Get<Slider>();
        // Packing the value and the maximum into a Vec2 checks both in one comparison.
        EXPECT_EQ(Vec2(bar.Value(), bar.maxValue), Vec2(mine, total(kind))) << kind;
    }

    game.Tap("Profile/Close");
    // The car arrives while the window is closed, so the count must be taken again on reopening: 2
    // becomes 3.
    game.Inventory().AddItem("Dunelle", 1);
    game.Tap("ProfileButton");
    EXPECT_EQ(game.TextOf("AllCars/Count"), fmt::format("3/{}", catalogue.size()));
}

TEST_F(ProfileScreen, ShowsRacesBoxesAndTheUserId) {
    for (const char* language : {"en", "ru"}) {
        // The language is set before the restart so that the new run starts in it; the statistics
        // are then written for each pass.
        game.setup.language = language;
        game.RestartWithoutQuitting();
        game.Prefs().SetInt("stats.races.total", 12);
        game.Prefs().SetInt("telegramSubscribed", 1);  // a Russian player of ten races would be invited first
        game.Prefs().SetInt("stats.races.wins", 7);
        game.Prefs().SetFloat("stats.races.speedRecord", 250.5f);
        game.Prefs().SetString("stats.containers", R"({"RacerContainer":3})");
        Open();
        EXPECT_EQ(game.TextOf("TotalRaces"), "12");
        EXPECT_EQ(game.TextOf("Wins"), "7");
        // Losses are not worked out as 12 - 7 = 5; with no losses stored, the screen says 0.
        EXPECT_EQ(game.TextOf("Losses"), "0");
        // The decimal sign follows the language, but the unit is the same text in both.
        EXPECT_EQ(game.TextOf("SpeedRecord"), language == std::string("en") ? "250.50 км/ч" : "250,50 км/ч");
        EXPECT_EQ(game.TextOf("DeviceId"), "ID: " + game.UserId());

        game.Tap("Profile.Tab.Boxes");
        const ItemManager& catalogue = *ItemManager::Instance;
        const auto& rows = game.GetWidget("Boxes/Content").Object().Children();
        // The loop below indexes rows and containers together, so their numbers must agree before
        // it runs.
        ASSERT_EQ(rows.size(), catalogue.allItems->containers.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const ContainerSO& container = catalogue.allItems->containers[i];
            EXPECT_EQ(rows[i]->Find("Title")->Get<Label>()->text, catalogue.GetDisplayName(&container));
            // The stored object names one container; those it leaves out must still have a row,
            // with 0.
            EXPECT_EQ(rows[i]->Find("Value")->Get<Label>()->text, container.name == "RacerContainer" ? "3" : "0");
        }
        EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << language;
    }
}

}  // namespace
