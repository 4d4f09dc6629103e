/*
 * Builds the start box offer: a window with the box on show, its possible prizes and a buy button,
 * plus the windows for success and for too little gold. A ShopBuy on the offer window's root
 * receives the two result windows, and a click passes it the price. The texts, pictures and price
 * are filled in once, while the screen is built.
 */
#include <set>

#include "engine/core/assets.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "garage/items/shop_buy.h"
#include "player/item_manager.h"
#include "player/item_reader.h"
#include "player/names.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/reward_parts.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

// Serves both as the offer window's title and as the key for the name on the success card.
constexpr char BoxName[] = "Containers/StartBoxContainer";

void AddPossiblePrizes(Parent parent) {
    const ItemManager& catalogue = *ItemManager::Instance;
    // The item must exist and be a container: a cast to a reference throws std::bad_cast for
    // another type, where a pointer cast would give null.
    const auto& box = dynamic_cast<const ContainerSO&>(*catalogue.GetItemByFileName(items::StartBoxContainer));
    SceneObject& grid = Grid(parent, {96, 84}, {.name = "Prizes", .gap = SmallGap}, 4);
    std::set<const DataAsset*> shown;
    for (const Prize& prize : box.prizes) {
        // insert reports false for an item already in the set, so prizes of gold, gold and a car
        // give two pictures. The set just remembers items; the pictures keep the order of the
        // box's own list.
        if (shown.insert(prize.item).second)
            Illustration(CardFrame(grid, {.padding = Vec2(SmallGap)}), catalogue.GetItemSprite(prize.item));
    }
}

SceneObject& SuccessWindow(Parent parent) {
    const RewardWindowParts reward =
        RewardWindow(parent, "StartBoxBought", "StartBox.Bought.Title", "StartBox.Bought.Text");
    // Must follow RewardWindow, which has already given this window the reveal sound.
    PlayOnOpening(reward.window.root, PurchaseSound);
    const RewardCardParts card = RewardCard(reward.cards);
    card.icon.picture = ItemPicture(items::StartBoxContainer);
    // Assigning `text` directly takes finished words, so the key is translated here.
    card.name.text = card.name.Service<Translations>().Translate(BoxName);
    card.amount.text = "x 1";
    return reward.window.root;
}

SceneObject& NotEnoughWindow(Parent parent) {
    const WindowParts window = ModalWindow(parent, "NotEnoughGold", "StartBox.NoGold.Title", WindowSize::Small);
    Illustration(window.body, ItemPicture(items::Gold), {.size = {0, LargeIcon}, .flex = Wide});
    Text(window.body, "StartBox.NoGold.Text", Body.Wrapped().Centered());
    return window.root;
}

}  // namespace

void AddStartBox(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "StartBox", BoxName, WindowSize::Large);
    OpensOnClick(home.menus.startBoxButton, window.root);
    AddBalances(window.header);

    auto& shop = window.root.Add<ShopBuy>();
    // Both result windows are placed beside the offer window under home.windows, not inside it.
    shop.notEnaughWindow = NotEnoughWindow(home.windows);
    shop.successWindow = SuccessWindow(home.windows);

    SceneObject& columns = Row(window.body, {.flex = Fill, .gap = LargeGap});
    SceneObject& showcase = Area(columns, {.name = "Showcase", .flex = Fill});
    Glow(showcase, Accent.WithAlpha(0.6f));
    Sunburst(showcase, BrightAccent.WithAlpha(0.7f), {.size = Vec2(520)});
    Illustration(showcase, ItemPicture(items::StartBoxContainer), {.flex = Fill, .margin = Vec2(2 * LargeGap)});

    SceneObject& offer = Column(columns, {.size = {420, 0}, .flex = Tall});
    Text(offer, "StartBox.Description", Body.Wrapped());
    SectionHeading(offer, "StartBox.Contents");
    AddPossiblePrizes(offer);
    Spacer(offer);

    // Read once and captured by value below, so the sum on the button and the sum passed to
    // BuyStartBox are the same.
    const int price = ReadPositive(shop.Service<Assets>().ReadData("data/start_box.json")["price"]);
    Button& buy = HeroButton(offer, "StartBox.Buy", {.name = "Buy", .flex = Wide});
    CurrencyTag(buy, items::Gold).amount.text = shop.Service<Culture>().Grouped(price);
    buy.Clicked.Subscribe(&shop, [&shop, price] { shop.BuyStartBox(price); });
}
