/*
 * Covers the item screens: buying a start box, the inventory window with its tabs, merging and
 * boosters, and the reveal of won cards. Helpers open the inventory and get past the interstitial,
 * and wait for the claim button before pressing it. The window tests then tap through the screen
 * and compare the stored counts, while the card tests call the reveal popup directly and sample
 * its animation at fixed times. Prizes are looked up through a global item manager, so a game must
 * be running before one is made.
 */
#include <gmock/gmock.h>

#include "garage/items/certificate_manager.h"
#include "garage/items/container_manager.h"
#include "garage/items/inventory_display.h"
#include "garage/items/ui_inventory_new_items_indicator.h"
#include "garage/items/ui_manager.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "player/stats_manager.h"
#include "support/test_game.h"

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The first opening of a garage visit brings an interstitial over the inventory.
void CloseTheInterstitial(TestGame& game) {
    // The two seconds let the interstitial appear and become closable; until it is closed it
    // covers the inventory.
    game.Advance(2);
    game.Tap("AdPlaceholder/Close");
}

void OpenInventory(TestGame& game, Counts items) {
    game.OpenGarage({.items = std::move(items)});
    game.Tap("InventoryButton");
    CloseTheInterstitial(game);
}

Prize PrizeOf(const char* item, int quantity = 1) {
    // The lookup goes by the item's file name, not by the name shown on screen.
    return {ItemManager::Instance->GetItemByFileName(item), 100, quantity};
}

void Claim(TestGame& game) {
    const Button& claim = *game.GetWidget("Reveal/Claim").Object().Get<Button>();
    // The button stays disabled while the cards fly in. A failed assertion here leaves this helper
    // only; the calling test goes on.
    ASSERT_TRUE(game.StepUntil([&] { return claim.interactable; }));
    game.Tap("Reveal/Claim");
}

TEST(StartBox, IsBoughtWithTheLastGoldAndOpenedInTheInventory) {
    TestGame game;
    // Enough for exactly one box, so the second press on Buy must bring up the notice about
    // missing gold.
    game.OpenGarage({.items = {{items::Gold, 50}}});
    game.Tap("StartBoxButton");
    game.Tap("StartBox/Buy");
    game.Tap("StartBoxBought/Claim");
    game.Tap("StartBox/Buy");
    game.Tap("NotEnoughGold/Close");
    game.Tap("StartBox/Close");
    // The whole map is compared, so the spent gold may not linger as an entry of zero.
    EXPECT_EQ(game.Inventory().inventory, Counts({{items::StartBoxContainer, 1}}));
    EXPECT_EQ(game.TextOf("InventoryButton/Badge"), "1");

    game.Tap("InventoryButton");
    CloseTheInterstitial(game);
    EXPECT_THAT(game.TextOf("PrizeDetails"), StartsWith("Credits, x5000 — 45%\nCredits, x12000 — 25%\n"));
    game.Tap("Inventory/Action");
    const auto& cards = game.World().FindComponent<ContainerManager>()->itemCards;
    // The prizes are granted on opening, before Claim is pressed. Each new entry matches one card,
    // and the 1 taken off is the car the garage started with.
    EXPECT_EQ(game.Inventory().inventory.size() + game.Inventory().cars.size() - 1, cards.size());
    EXPECT_EQ(game.Inventory().GetItemQuantity(items::StartBoxContainer), 0);
    EXPECT_EQ(StatsManager::Instance->GetContainerOpenCount(items::StartBoxContainer), 1);
    EXPECT_THAT(game.AnalyticsEvents(), Contains("OpenItem:Container"));

    Claim(game);
    game.Tap("Inventory/Close");
    // Closing removes the window from the scene instead of hiding it.
    EXPECT_FALSE(game.Scene().FindDescendant("Inventory"));
    EXPECT_FALSE(game.IsShown("InventoryButton/Badge"));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(InventoryOpener, MakesANewWindowOnEachPressAndHandsPagesToTheSystem) {
    TestGame game;
    game.OpenGarage();
    auto& opener = *game.World().FindComponent<UIManager>();
    // Counts the windows among the scene's direct children by name.
    const auto windows = [&] {
        return std::ranges::count_if(game.Scene().Children(),
                                     [](const auto& child) { return child->name == "Inventory"; });
    };
    opener.OpenInventory();
    opener.OpenInventory();
    EXPECT_EQ(windows(), 2);

    // With no template, the opener logs one error and adds no window.
    opener.inventoryTemplate = nullptr;
    opener.OpenInventory();
    EXPECT_EQ(windows(), 2);
    EXPECT_EQ(game.log.Errors().size(), 1u);

    opener.OpenUrl("https://example.org/news");
    EXPECT_EQ(game.openedUrls, std::vector<std::string>{"https://example.org/news"});
}

TEST(NewItemsBadge, CountsUpToNinetyNine) {
    TestGame game;
    game.OpenGarage();
    game.Inventory().AddItem("ExpBooster1", 99);
    EXPECT_EQ(game.TextOf("InventoryButton/Badge"), "99");
    // The hundredth new item turns the badge from 99 into 99+.
    game.Inventory().AddItem("BronzeCertificate", 1);
    EXPECT_EQ(game.TextOf("InventoryButton/Badge"), "99+");

    // Once disabled, the indicator must ignore the event: the count is zero, yet the badge stays
    // as it was.
    game.World().FindComponent<UI_InventoryNewItemsIndicator>()->SetEnabled(false);
    game.Prefs().SetInt(prefs::NewInventoryItemsCount, 0);
    InventoryDisplay::OnNewItemsViewed.Raise();
    EXPECT_TRUE(game.IsShown("InventoryButton/Badge"));
}

TEST(InventoryWindow, MergesAllWholeSetsAtOnce) {
    struct Case {
        const char* tab;
        std::string item;
        int count;
        Counts merged;  // empty: no merge is offered
    };
    // Three boosters or ten certificates make one of the next grade, and the remainder stays: 7
    // boosters give 2 and leave 1, 25 certificates give 2 and leave 5. ExpBooster3 and
    // GoldCertificate have enough pieces but offer no merge.
    const Case cases[] = {{"Junk", "ExpBooster1", 2, {}},
                          {"Junk", "ExpBooster1", 7, {{"ExpBooster1", 1}, {"ExpBooster2", 2}}},
                          {"Junk", "ExpBooster2", 9, {{"ExpBooster3", 3}}},
                          {"Junk", "ExpBooster3", 9, {}},
                          {"Main", "BronzeCertificate", 9, {}},
                          {"Main", "BronzeCertificate", 25, {{"BronzeCertificate", 5}, {"SilverCertificate", 2}}},
                          {"Main", "GoldCertificate", 10, {}}};
    TestGame game;
    OpenInventory(game, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " x" + std::to_string(c.count));
        // The counts are replaced behind the window's back, and the tap on the tab makes it list
        // them anew.
        game.Inventory().inventory = {{c.item, c.count}};
        game.Tap(c.tab);
        ASSERT_EQ(game.IsShown("Merge"), !c.merged.empty());
        if (c.merged.empty()) continue;
        game.Tap("Merge");
        // One press merges as many sets as there are, and a kind that is used up leaves no entry.
        EXPECT_EQ(game.Inventory().inventory, c.merged);
    }
}

TEST(InventoryWindow, AnEmptyTabOffersNothingOfTheLastItem) {
    TestGame game;
    // Bronze certificates are selected on opening, ten of them so that Merge is on offer. None of
    // these four items belongs under Junk.
    OpenInventory(game, {{"BronzeCertificate", 10}, {items::Gold, 5}, {"Dustcrawler", 1}, {"Forgotten", 1}});
    ASSERT_TRUE(game.IsShown("Merge"));
    game.Tap("Junk");
    EXPECT_TRUE(game.IsShown("Items/EmptyNote"));
    // The contents list goes with its text.
    for (const char* part : {"Merge", "Action", "DetailImage", "PrizeDetails"})
        EXPECT_FALSE(game.IsShown(part)) << part;
    for (const char* label : {"DetailName", "DetailQuantity"}) EXPECT_EQ(game.TextOf(label), "");
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());
}

TEST(InventoryWindow, EquipsAndExchangesBoostersAndKeepsTheSelection) {
    TestGame game;
    OpenInventory(game, {{"CreditsBooster1", 1}, {"CreditsBooster2", 1}, {"SponsorVoucher", 1}});
    game.Tap("Junk");
    game.Tap("Action");
    game.Tap("Items/CreditsBooster2");
    // Equipping the second booster takes the checkmark off the first. The second stays selected,
    // so its button now reads Unequip and the next press removes it.
    game.Tap("Action");
    EXPECT_FALSE(game.IsShown("CreditsBooster1/Checkmark"));
    EXPECT_TRUE(game.IsShown("CreditsBooster2/Checkmark"));
    EXPECT_EQ(game.TextOf("PrizeDetails"), "5000 Credits");
    EXPECT_EQ(game.TextOf("Action"), "Unequip");
    game.Tap("Action");
    EXPECT_FALSE(game.IsShown("Checkmark"));

    // The voucher is used up for 20,000 credits. Its details cannot stay on show, so the selection
    // falls back to the first booster.
    game.Tap("Items/SponsorVoucher");
    game.Tap("Action");
    EXPECT_EQ(game.Inventory().GetCurrencyAmount(items::Credits), 20000);
    EXPECT_FALSE(game.IsShown("SponsorVoucher"));
    EXPECT_EQ(game.TextOf("DetailName"), "Credits Booster\u00a0I");
}

TEST(InventoryWindow, ACertificateGivesOnePrizeAndIsNoContainer) {
    TestGame game;
    OpenInventory(game, {{"BronzeCertificate", 2}});
    EXPECT_THAT(game.TextOf("PrizeDetails"), StartsWith("Credits — 4000\nGold — 10\n"));
    game.Tap("Action");
    Claim(game);
    EXPECT_EQ(game.TextOf("DetailQuantity"), "x1");
    // One entry is the certificate that remains, the other the single prize it gave.
    EXPECT_EQ(game.Inventory().inventory.size(), 2u);
    // Opening a certificate must not count as opening a container.
    EXPECT_THAT(StatsManager::Instance->GetContainerStats(), IsEmpty());
    EXPECT_THAT(game.AnalyticsEvents(), Contains("OpenItem:Certificate"));
}

class CardReveal : public testing::Test {
protected:
    CardReveal() {
        // The popup is found after the inventory opens, since it is part of that window. The game
        // owns it; the fixture just keeps a pointer.
        OpenInventory(game, {});
        popup = game.World().FindComponent<CertificateManager>();
    }

    // Cards are numbered from zero in the order they fly in, and a number past the last one
    // throws.
    float ScaleOf(size_t card) const { return popup->itemCards.at(card)->Object().LocalScale().x; }

    TestGame game{{.touch = true}};
    CertificateManager* popup;
};

TEST_F(CardReveal, CardsFlyInTurnAndThenTheClaimAppears) {
    popup->ShowWinPopup({PrizeOf("Credits", 1000), PrizeOf("Dustcrawler"), PrizeOf("Brisko")});
    EXPECT_EQ(game.TextOf("Cards/ItemAmount"), "x 1,000");
    // Dustcrawler's card shows the tank picture and Brisko's does not.
    EXPECT_TRUE(popup->itemCards[1]->Object().Find("TankIcon")->IsActive());
    EXPECT_FALSE(popup->itemCards[2]->Object().Find("TankIcon")->IsActive());

    // At 0.7 seconds the first card has landed, the second is about half grown and still below it,
    // and the third has not left its starting scale of 0.01.
    game.Advance(0.7f);
    EXPECT_EQ(ScaleOf(0), 1);
    EXPECT_NEAR(ScaleOf(1), 0.5f, 0.1f);
    EXPECT_LT(popup->itemCards[1]->position.y, popup->itemCards[0]->position.y);
    EXPECT_FLOAT_EQ(ScaleOf(2), 0.01f);
    game.Advance(1);
    // The flight is over, but the claim button takes a moment longer: it is still disabled here
    // and works a quarter of a second later.
    EXPECT_FALSE(popup->animationTask);
    EXPECT_FALSE(popup->claimButton->interactable);
    game.Advance(0.25f);
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());

    game.Tap("Reveal/Claim");
    EXPECT_FALSE(game.IsShown("Reveal"));
    EXPECT_THAT(popup->itemsParent->Object().Children(), IsEmpty());
}

TEST_F(CardReveal, ACardWithNoPlaceForATankPictureLogsAndStillNamesIt) {
    // This card has the two labels but no TankIcon. The popup must log that once, fill in the name
    // and still start the animation.
    popup->itemCardTemplate = [](SceneObject& parent) -> SceneObject& {
        SceneObject& card = parent.AddChild("Bare");
        card.Add<Widget>();
        card.AddChild("ItemName").Add<Label>();
        card.AddChild("ItemAmount").Add<Label>();
        return card;
    };
    popup->ShowWinPopup({PrizeOf("Dustcrawler")});
    EXPECT_EQ(popup->itemCards.at(0)->Object().Find("ItemName")->Get<Label>()->text, "Dustcrawler");
    EXPECT_EQ(game.log.Errors().size(), 1u);
    EXPECT_TRUE(popup->animationTask);
}

TEST_F(CardReveal, ATapLandsEveryCardWithoutClaimingThem) {
    popup->ShowWinPopup(std::vector(5, PrizeOf("Gold")));
    game.Advance(0.7f);
    // Taps the spot where the claim button sits while the cards are still flying. This must finish
    // the flight and enable the button without also pressing it.
    game.TapAt(WidgetOf(*popup->claimButton).ScreenRect().Center());
    ASSERT_TRUE(game.IsShown("Reveal"));
    EXPECT_EQ(ScaleOf(4), 1);
    EXPECT_TRUE(popup->claimButton->interactable);

    // A second reveal replaces the five cards with one and has to animate from the start.
    popup->ShowWinPopup({PrizeOf("Gold")});
    EXPECT_TRUE(popup->animationTask) << "the skip must not carry over";
    EXPECT_EQ(popup->itemsParent->Object().Children().size(), 1u);
}

TEST(ItemScreens, FitTheNarrowestScreenInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        TestGame game({.language = language, .size = {960, 720}});
        game.OpenGarage({.items = {{items::Gold, 9'999'999}, {"SilverCertificate", 120}, {"CreditsBooster2", 3}}});
        // The order matters: the box is bought, claimed and closed before the lottery and then the
        // inventory are opened.
        for (const char* button : {"StartBoxButton", "StartBox/Buy", "Claim", "StartBox/Close", "LotteryButton",
                                   "Lottery/Close", "InventoryButton", "Junk", "Action"}) {
            game.Tap(button);
            game.Advance(0.2f);
            EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << language << " after " << button;
        }
        // Seven cards at once test how the reveal arranges a crowded row on the narrow screen.
        game.World().FindComponent<ContainerManager>()->ShowWinPopup(std::vector(7, PrizeOf("SilverCertificate")));
        game.Advance(5);
        EXPECT_THAT(game.LayoutProblems(), IsEmpty()) << language;
        EXPECT_THAT(game.log.Errors(), IsEmpty());
    }
}

}  // namespace
