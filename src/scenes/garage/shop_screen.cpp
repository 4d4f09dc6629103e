/*
 * Builds the car shop: a full window with filters and a scrolling grid, a pop-up about one car and
 * a notice after a purchase. A single CarShopDisplay on the shop window's root holds references to
 * all of these, and gets templates from which to make its cards. The functions here create parts
 * and assign them to its fields; the shop button then both opens the window and asks the display
 * to refresh its list.
 */
#include "scenes/garage/shop_screen.h"

#include <map>

#include "garage/cars/car_card.h"
#include "garage/cars/car_shop_display.h"
#include "garage/cars/custom_toggle_highlight.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/tier.h"
#include "scenes/garage/car_parts.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 CardSize{216, 232};
// Room for three square filter tiles side by side and the two gaps between them, as the tier grid
// needs.
constexpr float FiltersWidth = 3 * ThumbSize + 2 * SmallGap;
// The pool of light that a car's picture stands in.
constexpr Surface Spotlight{.color = Steel.WithAlpha(0), .fadeTo = Steel.WithAlpha(0.7f), .cornerRadius = Radius};

// Repeats a label's text behind it. The shop's colour for an owned car is too faint to be read alone on a dark card.
class TextBacking final : public Component {
public:
    TextBacking(Label& back, Label& front) : back_(back), front_(front) {}

    // Copied late in every frame, so that text set on the front label during the frame's ordinary
    // updates reaches the backing in that same frame.
    void LateUpdate(float) override { back_->text = front_->text; }

private:
    Ref<Label> back_;
    Ref<Label> front_;
};

// Template for one car. It returns just the root, so the children are to be found by their
// car_card names, and renaming one here without its constant would break that link. The card
// starts hidden and must be activated after it is made.
SceneObject& CarCard(SceneObject& parent) {
    Button& card = CardButton(parent, {.padding = Vec2(Radius), .hidden = true});
    Illustration(card, "", {.name = car_card::Icon});
    Text(card, "", Action, {.name = car_card::Name});
    TierPlate(card, car_card::ShopTier);

    SceneObject& badge = Row(
        card,
        {.name = car_card::Badge, .size = {0, 40}, .gap = SmallGap, .padding = Vec2(Gap, 0), .justify = Align::Center});
    badge.Add<Image>().SetSurface(Ribbon);
    Illustration(badge, "", {.name = car_card::BadgeIcon, .size = Vec2(SmallIcon)});
    Label& backing = Text(badge, "", Strong.Colored(Muted), {.name = "Backing"});
    // The front label is a child of the backing and fills it, so the two texts lie on top of each
    // other.
    badge.Add<TextBacking>(backing, Text(backing, "", Strong, {.name = car_card::BadgeText, .flex = Fill}));
    return card.Object();
}

SceneObject& NoCarsCard(SceneObject& parent) {
    SceneObject& card =
        CardFrame(parent, {.name = "NoCars", .justify = Align::Center, .align = Align::Center, .hidden = true});
    Icon(card, "car", {.size = Vec2(LargeIcon)}, Muted);
    Text(card, "CarShop.NoCars", Body.Wrapped().Centered().Colored(Muted));
    return card;
}

// Makes one filter tile. `value` becomes the name of its object, while `words` is what the player
// reads.
Toggle& Filter(Parent group, std::string value, const Words& words) {
    // Compared first, because `value` is moved into the tile's name just below.
    const bool all = value == CarShopDisplay::AllFilter;
    SceneObject& tile =
        Paint(Row(group, {.name = std::move(value), .padding = Vec2(SmallGap, 0), .justify = Align::Center}),
              {.cornerRadius = Radius, .borderWidth = 1, .borderColor = Hairline});
    Text(tile, words, Strong.Centered(), {.name = "Label"});

    auto& toggle = tile.Add<Toggle>();
    // The "all" tile starts switched on and the others off, without notifying anyone.
    toggle.SetOnWithoutNotify(all);
    AddClickSound(toggle);
    auto& highlight = tile.Add<CustomToggleHighlight>();
    highlight.normalColor = Accent;
    highlight.highlightedColor = Steel;
    highlight.transparentColor = Graphite;
    return toggle;
}

// Lists each tier in the catalogue once, in numeric order. The number is the map's key, so a
// repeated tier overwrites its own entry: cars of tiers IX, V and V give {5: "V", 9: "IX"}, where
// sorting by text would put IX before V. ItemManager::Instance and its item list must be ready by
// then.
std::map<int, std::string> TiersInCatalogue() {
    std::map<int, std::string> tiers;
    for (const CarSO& car : ItemManager::Instance->allItems->cars) tiers[RomanToInteger(car.Tier)] = car.Tier;
    return tiers;
}

void AddFilters(Parent page, CarShopDisplay& shop) {
    SceneObject& side = Column(page, {.name = "Filters", .size = {FiltersWidth, 0}, .gap = SmallGap});

    Text(side, "CarShop.Filter.Kind", Overline);
    SceneObject& kinds = Grid(side, Vec2(ThumbSize), {.name = "Kinds", .gap = SmallGap}, 1);
    // The "all" filter goes first in its list, ahead of the specific kinds; the tier list below
    // starts the same way.
    shop.typeFilters.emplace_back(Filter(kinds, CarShopDisplay::AllFilter, "CarShop.Filter.All"));
    for (const std::string kind : {car_types::Researchable, car_types::Premium, car_types::Collectible})
        shop.typeFilters.emplace_back(Filter(kinds, kind, "CarShop.Filter." + kind));

    Spacer(side);
    Text(side, "CarShop.Filter.Tier", Overline);
    SceneObject& tiers = Grid(side, Vec2(ThumbSize), {.name = "Tiers", .gap = SmallGap}, 3);
    shop.tierFilters.emplace_back(Filter(tiers, CarShopDisplay::AllFilter, "CarShop.Filter.All"));
    // The numeral comes from the catalogue and is shown through Plain, while the other filters use
    // text keys. A new tier in the catalogue gets its tile without a change here.
    for (const auto& [value, tier] : TiersInCatalogue())
        shop.tierFilters.emplace_back(Filter(tiers, tier, Plain(tier)));
}

// Builds the pop-up about one car with its name, picture and price empty, for the display to fill
// in. The row under the picture holds the price, a status text that takes the spare width, and the
// buy button.
void AddCarPopup(GarageHome& home, CarShopDisplay& shop) {
    const WindowParts popup = ModalWindow(home.windows, "CarInfo", "", WindowSize::Medium);
    shop.carInfoWindow = popup.root;
    shop.carInfoName = popup.title;
    // Lets the car's name carry markup.
    popup.title.format.richText = true;
    shop.carInfoImage = Illustration(Shape(popup.body, Spotlight, {.size = {0, 360}}), "", {.name = "CarPicture"});

    SceneObject& terms = Row(popup.body, {.name = "Terms", .size = {0, 84}, .gap = LargeGap});
    // The display gets the whole row's widget, which contains the price, status and button
    // together.
    shop.RightBlockForRebuild = terms.Get<Widget>();
    const CarPriceParts price =
        CarPrice(Row(terms, {.name = "PriceRow", .gap = SmallGap}), Figure.With(&TextFormat::fontSize, 36.0f));
    shop.silverIcon = price.creditsIcon;
    shop.goldIcon = price.goldIcon;
    shop.carInfoPrice = price.amount;
    shop.howToGetText = Text(terms, "", Strong.Rich().Wrapped().Centered(), {.name = "Status", .flex = Wide});
    shop.buyCarButton = PrimaryButton(terms, "CarShop.Buy", {.name = "Buy", .size = {200, 0}});
}

void AddPurchaseNotice(GarageHome& home, CarShopDisplay& shop) {
    const WindowParts notice = ModalWindow(home.windows, "CarBought", "CarShop.Bought.Title", WindowSize::Small);
    shop.successWindow = notice.root;
    Image& picture = Illustration(Shape(notice.body, Spotlight, {.size = {0, 270}}), "", {.name = "CarPicture"});
    Text(notice.body, "CarShop.Bought.Text", Body.Wrapped().Centered());
    Button& done = PrimaryButton(notice.body, "CarShop.Bought.Done", {.name = "Done"});
    done.Clicked.Subscribe(&notice.root, [&root = notice.root] { root.SetActive(false); });

    // The event hands over no car, so the notice copies whatever picture the car pop-up has at
    // that moment. This relies on the pop-up still showing the car just bought. The picture is
    // read when the event fires, not when the screen is built, so carInfoImage must be set by
    // then.
    InventoryManager::OnCarsChanged.Subscribe(&picture,
                                              [&picture, &shop] { picture.picture = shop.carInfoImage->picture; });
}

}  // namespace

void AddShop(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Shop", "CarShop.Title", WindowSize::Full);
    AddBalances(window.header);

    auto& shop = window.root.Add<CarShopDisplay>();
    shop.carCardTemplate = CarCard;
    shop.noCarsCardTemplate = NoCarsCard;
    shop.goldIconSprite = ItemPicture(items::Gold);
    shop.silverIconSprite = ItemPicture(items::Credits);
    shop.checkmarkIconSprite = "images/icons/check.svg";
    shop.containerIconSprite = ItemPicture(items::StartBoxContainer);

    SceneObject& page = Row(window.body, {.flex = Fill, .gap = LargeGap, .align = Align::Stretch});
    AddFilters(page, shop);
    // Cards go into the scroll area's content, not its outer object, so that they move with the
    // scrolling.
    shop.shopParent = ScrollGrid(page, CardSize, "", {.name = "Cars"}).content;
    AddCarPopup(home, shop);
    AddPurchaseNotice(home, shop);

    // The level and the owned cars may have changed since the list was last built.
    OpensOnClick(home.menus.shopButton, window.root);
    home.menus.shopButton.Clicked.Subscribe(&shop, &CarShopDisplay::UpdateShopDisplay);
}
