/*
 * Opens the car shop with chosen amounts of currency and experience and checks its filters, price
 * badges, car popup and purchases. Tests act through taps on widget paths, then read texts,
 * colours and card names back from the same screens. What a car's popup offers depends on
 * ownership, player level and balance together, so the starting amounts are picked to sit right at
 * those limits. Cards are listed in child order, which makes the comparisons check sorting too.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "garage/cars/car_shop_display.h"
#include "garage/cars/custom_toggle_highlight.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct CarShop : testing::Test, TestGame {
    void OpenShop(Counts items = {}) {
        OpenGarage({.items = std::move(items)});
        Tap("ShopButton");
    }

    CarShopDisplay& Display() { return *World().FindComponent<CarShopDisplay>(); }
    template <class T>
    T& Part(std::string_view path) {
        // The path must name a widget that carries a T, since the result is dereferenced at once.
        return *GetWidget(path).Object().Get<T>();
    }

    std::vector<std::string> Cards() {
        std::vector<std::string> names;
        for (const auto& card : Display().shopParent->Children()) names.push_back(card->name);
        return names;
    }
};

TEST_F(CarShop, FiltersCombineAndAllIsOnExactlyWhenNoOtherIs) {
    OpenShop();
    EXPECT_EQ(Cards().size(), 13u);

    // Tiers add up among themselves, and the result is narrowed by kind: researchable cars that
    // are of tier II or of tier V.
    Tap("Kinds/researchable");
    Tap("Tiers/II");
    Tap("Tiers/V");
    EXPECT_THAT(Cards(), ElementsAre("Talvera", "Marlow"));
    EXPECT_FALSE(Part<Toggle>("Tiers/All").IsOn());

    // All switches the other tiers off but leaves the kind filter alone, so the list grows to the
    // researchable cars of any tier.
    Tap("Tiers/All");
    EXPECT_THAT(Cards(), ElementsAre("Talvera", "Aurelle", "Grullo", "Marlow", "Fiastro"));
    EXPECT_FALSE(Part<Toggle>("Tiers/II").IsOn());

    Tap("Tiers/VI");
    EXPECT_THAT(Cards(), ElementsAre("NoCars"));

    // A second tap switches the filter off. Tier VI still applies and leaves Solarch.
    Tap("Kinds/researchable");
    EXPECT_THAT(Cards(), ElementsAre("Solarch"));
    // All is already on here because no other kind is, and tapping it must not switch it off.
    Tap("Kinds/All");
    EXPECT_TRUE(Part<Toggle>("Kinds/All").IsOn());
    EXPECT_EQ(Part<Image>("Kinds/All").color, Part<CustomToggleHighlight>("Kinds/All").normalColor);
}

TEST_F(CarShop, OnlyAFilterThatIsOffLightsUpUnderTheMouse) {
    OpenShop();
    // Moves the mouse onto the filter and returns the colour it then has. Hovering the next filter
    // also takes the mouse off the previous one.
    const auto hover = [this](const char* filter) {
        Send(PointerEvent{PointerEvent::Mouse, PointerPhase::Move, Reach(GetWidget(filter))});
        return Part<Image>(filter).color;
    };
    const auto& colors = Part<CustomToggleHighlight>("Kinds/premium");

    EXPECT_EQ(hover("Kinds/premium"), colors.highlightedColor);
    // All is on, so it keeps its normal colour under the mouse.
    EXPECT_EQ(hover("Kinds/All"), colors.normalColor);
    EXPECT_EQ(Part<Image>("Kinds/premium").color, colors.transparentColor);
}

TEST_F(CarShop, TheBadgeAndThePopupSayOnWhatTermsACarIsSold) {
    enum Buy { Hidden, Disabled, Enabled };
    const struct {
        std::string car, badge, price, status;
        Buy buy;
    } cases[] = {
        {"Fiastro", "In your garage", "", "<color=#FF0000>You already own this car</color>", Hidden},
        {"Obsidra", "15,000", "15,000", "<color=#FF0000>Not enough funds</color>", Disabled},
        {"Grullo", "1,500,000", "1,500,000", "<color=#FF0000>REQUIRES LEVEL 5</color>", Disabled},
        {"Marlow", "550,000", "550,000", "<color=#FF0000>Not enough funds</color>", Disabled},
        {"Solarch", "In containers", "", "Not for sale. Try your luck with containers.", Hidden},
        {"Vindra", "7,500", "7,500", "", Enabled},
    };
    // The credits are one short of Marlow's 550,000 and the gold exactly meets Vindra's 7,500. The
    // 750 experience reaches level 2, enough for Marlow but not for Grullo, whose level message
    // wins although its price is out of reach too.
    OpenShop({{items::FreeEXP, 750}, {items::Credits, 549'999}, {items::Gold, 7500}});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.car);
        EXPECT_EQ(TextOf("Cars/" + c.car + "/PriceOrStatusText"), c.badge);
        Tap("Cars/" + c.car);
        EXPECT_EQ(TextOf("CarInfo/Price"), c.price);
        EXPECT_EQ(TextOf("CarInfo/Status"), c.status);
        // Visibility is tested first, so a hidden button counts as Hidden whatever its
        // interactable flag says.
        EXPECT_EQ(!IsShown("CarInfo/Buy")                    ? Hidden
                  : Part<Button>("CarInfo/Buy").interactable ? Enabled
                                                             : Disabled,
                  c.buy);
        Tap("CarInfo/Close");
    }
    // A car locked by level has a fainter badge than one that merely costs too much.
    EXPECT_LT(Part<Image>("Cars/Grullo/PriceOrStatus").color.a, Part<Image>("Cars/Marlow/PriceOrStatus").color.a);
}

TEST_F(CarShop, APurchaseTakesThePriceOfThatCarAloneAndFillsTheCarousel) {
    OpenShop({{items::FreeEXP, 750}, {items::Credits, 550'000}, {items::Gold, 7500}});
    // Vindra is affordable as well. Looking at it first shows that the Buy button acts on the car
    // now in the popup and not on an earlier one: the gold stays at 7,500.
    Tap("Cars/Vindra");
    Tap("CarInfo/Close");
    Tap("Cars/Marlow");
    Tap("CarInfo/Buy");

    EXPECT_FALSE(IsShown("CarInfo"));
    Tap("CarBought/Done");
    EXPECT_EQ(TextOf("Shop/Credits"), "0");
    EXPECT_EQ(TextOf("Shop/Gold"), "7,500");
    EXPECT_EQ(TextOf("Cars/Marlow/PriceOrStatusText"), "In your garage");

    Tap("Shop/Close");
    EXPECT_TRUE(IsShown("Carousel/Marlow"));
    EXPECT_FALSE(IsShown("Carousel/Vindra"));
}

TEST_F(CarShop, ALevelGainedSinceTheLastVisitOpensTheGate) {
    OpenShop({{items::Credits, 550'000}});
    Tap("Cars/Marlow");
    EXPECT_THAT(TextOf("CarInfo/Status"), HasSubstr("REQUIRES LEVEL 2"));
    Tap("CarInfo/Close");
    Tap("Shop/Close");

    Prefs().SetInt("TempPlayerLevel", 2);  // its reward has been claimed
    // These 750 points lift the player to level 2, so reopening the shop must judge Marlow by the
    // new level.
    Inventory().AddItem(items::FreeEXP, 750);
    Tap("ShopButton");
    Tap("Cars/Marlow");
    Tap("CarInfo/Buy");
    EXPECT_TRUE(Inventory().cars.contains("Marlow"));
}

TEST_F(CarShop, NamesTheContainersThatHoldACar) {
    OpenShop();
    EXPECT_THAT(Display().GetContainersWithCar("Solarch"), HasSubstr("Elite Case"));
    // Gold is no car, and the lookup answers with a message instead of an empty text.
    EXPECT_EQ(Display().GetContainersWithCar("Gold"), "Car not found in any containers");
}

}  // namespace
