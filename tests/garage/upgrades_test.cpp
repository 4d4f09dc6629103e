/*
 * Plays the garage's upgrade window through taps and checks what it shows, charges and saves. The
 * tests open a garage with chosen money and module levels, tap as a player would, then compare
 * labels, balances or stored cars. Some change the inventory behind the open window, so that the
 * tap meets a state the window was not opened with.
 */
#include <gtest/gtest.h>

#include "player/preference_keys.h"
#include "support/test_game.h"

namespace {

struct Upgrades : testing::Test, TestGame {
    void OpenEngine(Counts items, int level) {
        OpenGarage({.items = std::move(items), .cars = {{"Fiastro", {.e = level}}}});
        Tap("UpgradesButton");
        Tap("Modules/Engine");
    }

    // Reads the stored preferences, not the live inventory, so an upgrade that was never saved
    // fails here.
    int SavedEngineLevel() { return ReadStored<OwnedCars>(Prefs(), prefs::Cars).at("Fiastro").e; }
    int Balance(const char* currency) { return Inventory().GetCurrencyAmount(currency); }
};

TEST_F(Upgrades, CreditsAreSpentFirstAndGoldOnlyWhenTheyFallShort) {
    OpenEngine({{items::Credits, 1500}, {items::Gold, 15}}, 0);
    EXPECT_EQ(TextOf("Cost"), "$1,400");
    EXPECT_EQ(TextOf("Engine/Indicator"), " + ");

    Tap("Upgrades/Buy");
    EXPECT_EQ(TextOf("Cost"), "14 золота");
    EXPECT_FALSE(IsShown("Engine/Indicator"));

    Tap("Upgrades/Buy");
    EXPECT_EQ(TextOf("Cost"), "$6,700");

    // With 100 Credits and 1 Gold left neither price can be paid, so this tap must change nothing.
    Tap("Upgrades/Buy");
    EXPECT_EQ(TextOf("ModuleLevel"), "Level 2");
    EXPECT_EQ(SavedEngineLevel(), 2);
    EXPECT_EQ(Balance(items::Credits), 100);
    EXPECT_EQ(Balance(items::Gold), 1);
}

TEST_F(Upgrades, EndAtLevelFive) {
    OpenEngine({{items::Credits, 100'000}}, 4);
    Tap("Upgrades/Buy");
    Tap("Upgrades/Buy");

    EXPECT_EQ(SavedEngineLevel(), 5);
    EXPECT_EQ(Balance(items::Credits), 100'000 - 19'500);
    EXPECT_EQ(TextOf("Cost"), "Top level");
    EXPECT_EQ(TextOf("Engine/Indicator"), "MAX");
}

TEST_F(Upgrades, TheBalanceIsTestedAgainAtTheTap) {
    OpenEngine({{items::Credits, 1400}, {items::Gold, 6}}, 0);
    // 1,399 Credits now miss the $1,400 price by one, and the tap must not take the 6 Gold
    // unasked.
    Inventory().RemoveItem(items::Credits, 1);
    Tap("Upgrades/Buy");

    EXPECT_EQ(SavedEngineLevel(), 0);
    EXPECT_EQ(Balance(items::Gold), 6);
    EXPECT_EQ(TextOf("Cost"), "6 золота");
}

TEST_F(Upgrades, ACarWithoutARecordCostsNothing) {
    OpenEngine({{items::Credits, 1400}}, 0);
    Inventory().cars.clear();
    Tap("Upgrades/Buy");

    EXPECT_EQ(Balance(items::Credits), 1400);
    EXPECT_TRUE(log.Has("Данные машины не найдены в InventoryManager"));
}

TEST_F(Upgrades, TheBadgeFollowsTheCarTheCreditsAndEachPurchase) {
    OpenGarage({.items = {{items::Credits, 1000}, {items::Gold, 9999}},
                .cars = {{"Marlow", {}}, {"Fiastro", {.b = 5, .t = 4}}}});
    Advance(0.2f);
    EXPECT_FALSE(IsShown("UpgradesButton/Badge"));

    Tap("Carousel/Fiastro");
    EXPECT_EQ(TextOf("UpgradesButton/Badge"), "1");

    // Six is the seven modules less the one already at level 5; the Gold held above raised no
    // badge.
    Inventory().AddItem(items::Credits, 99'000);
    EXPECT_EQ(TextOf("UpgradesButton/Badge"), "6");

    Tap("UpgradesButton");
    Tap("Modules/Tires");
    Tap("Upgrades/Buy");
    Tap("Upgrades/Close");
    Advance(0.2f);
    EXPECT_EQ(TextOf("UpgradesButton/Badge"), "5");
}

}  // namespace
