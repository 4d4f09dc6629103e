#include <gmock/gmock.h>

#include <cctype>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "race/game_controller.h"
#include "scenes/game.h"
#include "support/race_driver.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// One Elite Case is left on the lottery board, in its first slot; the next draw costs 30 Gold.
constexpr char LastLotteryPrize[] = R"({"prizeLeft": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "currentLotteryCostIndex": 1})";

// A collector with a few cars, a little money, some boosters and a pile of Gold certificates. A car that a certificate
// gives and that they own already is paid for instead.
const ReturningPlayer Collector{.items = {{items::Credits, 1500},
                                          {items::Gold, 16'000},
                                          {"ExpBooster1", 6},
                                          {"CreditsBooster3", 1},
                                          {"GoldCertificate", 30}},
                                .cars = {{"Fiastro", {}}, {"Mesquite", {}}, {"Obsidra", {}}}};

int Gold(TestGame& game) {
    return game.Inventory().GetCurrencyAmount(items::Gold);
}
int Credits(TestGame& game) {
    return game.Inventory().GetCurrencyAmount(items::Credits);
}

std::vector<std::string> NamesUnder(TestGame& game, std::string_view path) {
    std::vector<std::string> names;
    for (const auto& child : game.GetWidget(path).Object().Children()) {
        if (child->IsActive()) names.push_back(child->name);
    }
    return names;
}

// Waits for the cards to land, reads the name on each and takes them.
std::vector<std::string> ClaimReveal(TestGame& game) {
    const Button& claim = *game.GetWidget("Reveal/Claim").Object().Get<Button>();
    EXPECT_TRUE(game.StepUntil([&] { return claim.interactable; }));
    std::vector<std::string> cards;
    for (const auto& card : game.GetWidget("Reveal/Cards").Object().Children())
        cards.push_back(card->Find("ItemName")->Get<Label>()->text);
    game.Tap("Reveal/Claim");
    EXPECT_FALSE(game.IsShown("Reveal"));
    return cards;
}

void SelectCar(TestGame& game, const std::string& car) {
    game.Tap("Carousel/" + car);
    EXPECT_TRUE(game.IsShown("Carousel/" + car + "/Selected"));
}

// The engine of the first car goes up a level for Credits, which then fall short, and a second for Gold.
void UpgradeTheEngine(TestGame& game) {
    SelectCar(game, "Fiastro");
    game.Tap("UpgradesButton");
    game.Tap("Modules/Engine");
    EXPECT_EQ(game.TextOf("ModuleLevel"), "Level 0");
    EXPECT_EQ(game.TextOf("Cost"), "$1,400");
    game.Tap("Upgrades/Buy");
    EXPECT_EQ(game.TextOf("ModuleLevel"), "Level 1");
    EXPECT_EQ(game.TextOf("Upgrades/Credits"), "100");

    EXPECT_EQ(game.TextOf("Cost"), "14 золота") << "6,700 Credits are out of reach";
    const int gold = Gold(game);
    game.Tap("Upgrades/Buy");
    EXPECT_EQ(game.TextOf("ModuleLevel"), "Level 2");
    EXPECT_EQ(Gold(game), gold - 14);
    EXPECT_EQ(Credits(game), 100);
    game.Tap("Upgrades/Close");
}

void BuyAStartBox(TestGame& game) {
    const int gold = Gold(game);
    game.Tap("StartBoxButton");
    EXPECT_EQ(game.TextOf("StartBox/Buy/Amount"), "50");
    game.Tap("StartBox/Buy");
    game.Tap("StartBoxBought/Claim");
    EXPECT_EQ(game.TextOf("StartBox/Gold"), game.Service<Culture>().Grouped(gold - 50));
    game.Tap("StartBox/Close");
    EXPECT_EQ(Gold(game), gold - 50);
    EXPECT_EQ(game.TextOf("InventoryButton/Badge"), "1");
}

// The box goes from the list and what it held is in the store.
void OpenTheStartBox(TestGame& game) {
    game.Tap("InventoryButton");
    EXPECT_FALSE(game.IsShown("InventoryButton/Badge"));
    game.Advance(2);  // the visit's advertisement comes over the inventory, and is closed at once
    game.Tap("AdPlaceholder/Close");
    game.Tap("Items/StartBoxContainer");
    EXPECT_EQ(game.TextOf("DetailName"), "Start Box");
    EXPECT_THAT(game.TextOf("PrizeDetails"), StartsWith("Credits, x5000 — 45%"));
    const int credits = Credits(game);
    game.Tap("Inventory/Action");
    const std::vector<std::string> cards = ClaimReveal(game);
    EXPECT_THAT(cards, testing::Not(IsEmpty()));
    EXPECT_FALSE(game.IsShown("Items/StartBoxContainer"));
    EXPECT_GE(Credits(game), credits);
}

// Each three Experience Boosters I make one of the next grade, which is equipped, and a Credits booster beside it.
void MergeAndEquipBoosters(TestGame& game) {
    game.Tap("Junk");
    game.Tap("Items/ExpBooster1");
    const int singles = game.Inventory().GetItemQuantity("ExpBooster1");
    const int doubles = game.Inventory().GetItemQuantity("ExpBooster2");
    ASSERT_GE(singles, 3);
    EXPECT_EQ(game.TextOf("DetailQuantity"), "x" + std::to_string(singles));
    game.Tap("Merge");
    if (singles % 3 == 0) {
        EXPECT_FALSE(game.IsShown("Items/ExpBooster1"));
    } else {
        EXPECT_EQ(game.TextOf("Items/ExpBooster1/Quantity"), "x" + std::to_string(singles % 3));
    }
    EXPECT_EQ(game.TextOf("Items/ExpBooster2/Quantity"), "x" + std::to_string(doubles + singles / 3));

    game.Tap("Items/ExpBooster2");
    game.Tap("Action");
    EXPECT_TRUE(game.IsShown("ExpBooster2/Checkmark"));
    EXPECT_EQ(game.TextOf("Action"), "Unequip");
    game.Tap("Items/CreditsBooster3");
    game.Tap("Action");
    EXPECT_TRUE(game.IsShown("CreditsBooster3/Checkmark"));
    EXPECT_TRUE(game.IsShown("ExpBooster2/Checkmark")) << "the two kinds are worn together";
}

// Uses Gold certificates, one at a time, until one gives a car that is already in the garage. Returns its name.
std::string UseCertificatesUntilADuplicate(TestGame& game) {
    game.Tap("Main");
    for (int left = game.Inventory().GetItemQuantity("GoldCertificate"); left > 0; --left) {
        game.Tap("Items/GoldCertificate");
        EXPECT_EQ(game.TextOf("DetailQuantity"), "x" + std::to_string(left));
        const OwnedCars before = game.Inventory().cars;
        game.Tap("Action");
        const std::vector<std::string> cards = ClaimReveal(game);
        EXPECT_EQ(cards.size(), 1u);
        if (left > 1) {
            EXPECT_EQ(game.TextOf("Items/GoldCertificate/Quantity"), "x" + std::to_string(left - 1));
        }
        for (const auto& [car, levels] : before) {
            if (cards.front() == car) return car;
        }
    }
    ADD_FAILURE() << "no certificate gave a car twice";
    return "";
}

void ReadTheCompensation(TestGame& game, const std::string& car) {
    game.Tap("Inventory/Close");
    game.Tap("MessagesButton");
    EXPECT_FALSE(game.IsShown("NoMessages"));
    EXPECT_THAT(game.TextOf("Messages/Message"), StartsWith("Компенсация за машину " + car + " в "));
    game.Tap("Messages/Close");
}

// Only the premium cars of tier I are listed; the one not owned yet is bought, driven out of the shop, and sold back.
void BuyAndSellACar(TestGame& game) {
    game.Tap("ShopButton");
    game.Tap("Kinds/premium");
    game.Tap("Tiers/I");
    EXPECT_THAT(NamesUnder(game, "Cars/Content"), ElementsAre("Brisko"));
    EXPECT_FALSE(game.GetWidget("Tiers/All").Object().Get<Toggle>()->IsOn());

    const int gold = Gold(game);
    game.Tap("Cars/Brisko");
    EXPECT_EQ(game.TextOf("CarInfo/Price"), "500");
    game.Tap("CarInfo/Buy");
    game.Tap("CarBought/Done");
    EXPECT_EQ(Gold(game), gold - 500);
    EXPECT_EQ(game.TextOf("Shop/Gold"), game.Service<Culture>().Grouped(gold - 500));
    EXPECT_EQ(game.TextOf("Cars/Brisko/PriceOrStatusText"), "In your garage");
    game.Tap("Shop/Close");

    SelectCar(game, "Brisko");
    EXPECT_TRUE(game.IsShown("SellButton/CreditsIcon")) << "a premium car sells for Credits";
    const std::string price = game.TextOf("SellButton/Price");
    const int credits = Credits(game);
    game.Tap("SellButton");
    EXPECT_EQ(game.TextOf("Sale/CarName"), "Brisko");
    EXPECT_EQ(game.TextOf("Sale/Price"), price);
    game.Tap("Sale/Confirm");
    EXPECT_FALSE(game.IsShown("Sale"));
    EXPECT_FALSE(game.IsShown("Carousel/Brisko"));
    EXPECT_EQ(game.Service<Culture>().Grouped(Credits(game) - credits), price);
    EXPECT_EQ(Gold(game), gold - 500);
}

// The last Elite Cases come off the board, which is then filled again for Gold.
void DrawAndResetTheLottery(TestGame& game) {
    const int cases = game.Inventory().GetItemQuantity("EliteContainer");
    game.Tap("LotteryButton");
    EXPECT_EQ(game.TextOf("Slot1/LEFT"), "Left: 1");
    EXPECT_EQ(game.TextOf("Draw/Amount"), "30");
    game.Tap("Draw/Pay");
    game.Advance(5);
    EXPECT_THAT(ClaimReveal(game), ElementsAre("Elite Case"));
    EXPECT_EQ(game.Inventory().GetItemQuantity("EliteContainer"), cases + 3);
    EXPECT_EQ(game.TextOf("Slot1/LEFT"), "Left: 0");

    const int gold = Gold(game);
    EXPECT_EQ(game.TextOf("Reset/Amount"), "15,000");
    game.Advance(4);  // the server has the empty board
    game.Tap("Reset/Pay");
    EXPECT_EQ(game.TextOf("Lottery/Gold"), game.Service<Culture>().Grouped(gold - 15'000));
    EXPECT_EQ(game.TextOf("Slot1/LEFT"), "Left: 1");
    EXPECT_EQ(game.TextOf("Draw/Amount"), "20");
    game.Tap("Lottery/Close");
}

// Races the upgraded car and drives the winnings back to the garage.
void RaceAndComeBack(TestGame& game) {
    SelectCar(game, "Fiastro");
    const int credits = Credits(game);
    game.Tap("RaceButton");
    ASSERT_TRUE(game.ReachScene(scene_names::Race));
    EXPECT_EQ(PlayerCar().Object().name, "Fiastro");
    EXPECT_EQ(Vantor::GameController::Instance->GetCarUpgradeData("Fiastro").e, 2);
    EXPECT_EQ(DriveRace(game), ResultCode::Win);
    game.Tap("GarageButton");
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_TRUE(game.IsShown("Carousel/Fiastro/Selected"));
    EXPECT_GT(Credits(game), credits);
    std::string shown = game.TextOf("TopBar/Credits");
    std::erase_if(shown, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
    EXPECT_EQ(shown, std::to_string(Credits(game))) << "the top bar follows";
}

// The upgraded car keeps its engine, the sold one is gone, the cases won are in the inventory, the race took one of
// each booster worn, and the board is full again.
void ExpectEverythingStillThere(TestGame& game, const Counts& beforeTheRace) {
    EXPECT_FALSE(game.IsShown("Carousel/Brisko"));
    SelectCar(game, "Fiastro");
    game.Tap("UpgradesButton");
    game.Tap("Modules/Engine");
    EXPECT_EQ(game.TextOf("ModuleLevel"), "Level 2");
    game.Tap("Upgrades/Close");

    game.Tap("InventoryButton");
    EXPECT_EQ(game.TextOf("Items/EliteContainer/Quantity"), "x" + std::to_string(beforeTheRace.at("EliteContainer")));
    game.Tap("Junk");
    EXPECT_FALSE(game.IsShown("Items/CreditsBooster3")) << "the race spent the only one";
    EXPECT_EQ(game.TextOf("Items/ExpBooster2/Quantity"), "x" + std::to_string(beforeTheRace.at("ExpBooster2") - 1));
    EXPECT_TRUE(game.IsShown("ExpBooster2/Checkmark")) << "the rest are still worn";
    game.Tap("Inventory/Close");

    game.Tap("LotteryButton");
    EXPECT_EQ(game.TextOf("Slot1/LEFT"), "Left: 1");
    EXPECT_EQ(game.TextOf("Draw/Amount"), "20");
    game.Tap("Lottery/Close");
}

// Each step checks what the player sees; the end checks that all of it outlasted the race, and a restart.
TEST(GarageJourney, ACollectorSpendsTheirWinningsRacesAndFindsEverythingStillThere) {
    TestGame game;
    game.Prefs().SetString(prefs::StartBoxLotteryState, LastLotteryPrize);
    game.OpenGarage(Collector);

    UpgradeTheEngine(game);
    BuyAStartBox(game);
    OpenTheStartBox(game);
    MergeAndEquipBoosters(game);
    const std::string duplicate = UseCertificatesUntilADuplicate(game);
    ReadTheCompensation(game, duplicate);
    BuyAndSellACar(game);
    DrawAndResetTheLottery(game);
    const Counts inventory = game.Inventory().inventory;
    RaceAndComeBack(game);

    ExpectEverythingStillThere(game, inventory);
    game.Tap("MessagesButton");
    EXPECT_THAT(game.TextOf("Messages/Message"), HasSubstr(duplicate));
    game.Tap("Messages/Close");

    game.Restart();
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    ExpectEverythingStillThere(game, inventory);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

}  // namespace
