/*
 * Plays the garage's offers window through taps and checks what the player sees and what lands in
 * the inventory. The fixture opens the list of offers, finds a card by its visible name and reads
 * the rows of the open offer, so no test depends on where a card stands. The last test puts a
 * product of its own into the shop before the window opens and follows that from card to offer to
 * grant.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garage/rewards/premium_offers.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Offers : public testing::Test {
protected:
    void SetUp() override {
        game.OpenGarage();
        game.Tap("OffersButton");
    }

    void Open(const std::string& offer) {
        game.Tap(CardOf(offer));
        game.Advance(0.2f);
    }

    // Each row of the open offer as its amount.
    std::vector<std::string> Bundle() {
        std::vector<std::string> amounts;
        for (const auto& row : game.GetWidget("Offer/Bundle").Object().Children())
            amounts.push_back(row->GetInChildren<Label>()->text);
        return amounts;
    }

    // Throws when no card has the name, so a renamed offer fails its test with that name in the
    // message. The reference points into the scene, so use it before the card can be destroyed.
    const SceneObject& CardOf(const std::string& name) {
        for (const auto& card : game.GetWidget("Offers/Content").Object().Children()) {
            if (card->FindDescendant("Name")->Get<Label>()->text == name) return *card;
        }
        throw std::runtime_error("no card " + name);
    }

    int Amount(const char* item) { return game.Inventory().GetCurrencyAmount(item); }

    TestGame game;
};

TEST_F(Offers, ShowOneCardAnOfferEachAndTheBundleWithoutAPrice) {
    EXPECT_EQ(game.GetWidget("Offers/Content").Object().Children().size(), 3u);
    // This goes through the button inside the card, while Open taps the card itself; both must
    // lead to the same offer window.
    game.Tap(*CardOf("Racer's pack").FindDescendant("Look"));
    game.Advance(0.2f);
    EXPECT_EQ(game.TextOf("Offer/WindowTitle"), "Racer's pack");
    EXPECT_THAT(Bundle(), ElementsAre("10,000", "2", "2"));
    EXPECT_EQ(game.TextOf("Offer/Take"), "Take it");
}

TEST_F(Offers, GrantOnlyTheOfferShownEachTimeItIsTaken) {
    Open("Starter kit");
    game.Tap("Offer/Close");
    Open("Champion's chest");
    EXPECT_THAT(Bundle(), ElementsAre("25", "1")) << "the rows of the earlier offer are gone";
    game.Tap("Offer/Take");
    EXPECT_TRUE(game.IsShown("OfferTaken"));
    EXPECT_FALSE(game.IsShown("Offer"));
    EXPECT_EQ(Amount("Gold"), 25);
    EXPECT_EQ(Amount("Credits"), 0);

    game.Tap("OfferTaken/Claim");
    Open("Champion's chest");
    game.Tap("Offer/Take");
    // The second take adds to the first: 25 + 25 gold and 1 + 1 containers.
    EXPECT_EQ(Amount("Gold"), 50);
    EXPECT_EQ(game.Inventory().inventory.at("RacerContainer"), 2);
}

TEST(OffersData, APromoImageDressesTheCardAndAnEmptyBundleGrantsNothing) {
    TestGame game;
    game.OpenGarage();
    auto& shop = *game.Scene().FindDescendant("Offers")->Get<PremiumShop_Base>();
    // The product has two pictures and no rewards. The card must prefer the promo image, while the
    // opened offer shows the product's own sprite.
    shop.products = {{.productName = "Starter",
                      .productSprite = "images/offers/starter.jpg",
                      .promoImage = "images/offers/champion.jpg"}};
    game.Tap("OffersButton");

    EXPECT_EQ(game.GetWidget("Offers/OfferCard/Picture").Object().Get<Image>()->picture, "images/offers/champion.jpg");
    game.Tap("Offers/OfferCard");
    EXPECT_EQ(game.GetWidget("Offer/Picture").Object().Get<Image>()->picture, "images/offers/starter.jpg");
    game.Tap("Offer/Take");
    EXPECT_THAT(game.log.Warnings(), testing::Contains("No rewards configured for this product!"));
    EXPECT_TRUE(game.Inventory().inventory.empty());
}

}  // namespace
