/*
 * Builds the offers window, a full-screen row of cards, together with the window for a single
 * offer and the one that confirms it was taken. ReadOffers turns a data file into the products
 * that PremiumShop_Base holds, along with the function that builds a card.
 * PremiumShop_FullScreenOffer owns the detail side: its fields point at the picture, description,
 * bundle grid and purchase button. ItemManager must be ready beforehand, because the rewards are
 * looked up in its item list.
 */
#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/scene/world.h"
#include "garage/rewards/premium_offers.h"
#include "player/item_manager.h"
#include "player/item_reader.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"
#include "scenes/garage/reward_parts.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 OfferCardSize{380, 340};

std::vector<InAppProduct> ReadOffers(const Assets& assets) {
    const DataNode file = assets.ReadData("data/offers.json");
    const AllItems& catalogue = *ItemManager::Instance->allItems;
    std::vector<InAppProduct> offers;
    for (const DataNode& node : file["offers"].Items()) {
        // The reference stays valid for the whole pass, as nothing else is added to the vector
        // until the next offer.
        InAppProduct& offer = offers.emplace_back();
        offer.productName = node["productName"].As<std::string>();
        offer.productSprite = ReadAssetPath(node["productSprite"], assets);
        // The one optional field; an offer without it keeps the default promoImage.
        if (node.Has("promoImage")) offer.promoImage = ReadAssetPath(node["promoImage"], assets);
        for (const DataNode& reward : node["bundleRewards"].Items()) {
            // Called for its check against the catalogue, so its result is dropped: the bundle
            // stores the name as text.
            ReadItem(reward["rewardName"], catalogue);
            offer.bundleRewards.push_back(
                {reward["rewardName"].As<std::string>(), ReadPositive(reward["rewardAmount"])});
        }
    }
    return offers;
}

SceneObject& OfferCard(SceneObject& parent) {
    Button& button =
        CardButton(parent, {.name = "OfferCard", .size = OfferCardSize, .padding = Vec2(Gap), .hidden = true});
    auto& card = button.Object().Add<ShopCard>();
    card.buyButton = button;
    card.productImage = Illustration(button, "", {.name = "Picture", .flex = Fill});
    card.productName = Text(button, "", Heading.Centered(), {.name = "Name"});
    // The whole card is the button; this only says so, and lets the tap through.
    Image& look = Shape(button, Ribbon, {.name = "Look", .size = {0, ThumbSize}});
    Text(look, "Offers.Look", Action.Colored(Ink), {.flex = Fill});
    return button.Object();
}

SceneObject& BundleRow(SceneObject& parent) {
    SceneObject& tile =
        CardFrame(parent, {.name = "Reward", .size = {140, 150}, .padding = Vec2(SmallGap), .hidden = true});
    Illustration(tile, "", {.name = "Icon", .flex = Fill});
    Text(tile, "", Heading.Centered().Colored(BrightAccent), {.name = "Amount"});
    return tile;
}

SceneObject& SuccessWindow(GarageHome& home) {
    const RewardWindowParts reward =
        RewardWindow(home.windows, "OfferTaken", "Offers.Taken.Title", "Offers.Taken.Text");
    PlayOnOpening(reward.window.root, PurchaseSound);
    // A large gift takes the place of a reward card, since this window has no particular item to
    // show.
    Icon(reward.cards, "gift", {.size = Vec2(2 * LargeIcon)}, BrightAccent);
    return reward.window.root;
}

void AddOfferWindow(GarageHome& home) {
    // Built without a title because the title label is handed over below as the product's name.
    const WindowParts window = ModalWindow(home.windows, "Offer", "", WindowSize::Large);
    // Outside the window, which is closed when the first card is tapped.
    auto& offer = home.root.AddChild("FullScreenOffer").Add<PremiumShop_FullScreenOffer>();
    offer.offerWindow = window.root;
    offer.productName = window.title;
    window.close.Clicked.Subscribe(&offer, &PremiumShop_FullScreenOffer::CloseOffer);

    SceneObject& columns = Row(window.body, {.flex = Fill, .gap = LargeGap, .align = Align::Stretch});
    offer.productImage =
        Illustration(Paint(Area(columns, {.flex = Fill}), Sunken), "", {.name = "Picture", .flex = Fill});
    SceneObject& details = Column(columns, {.name = "Details", .size = {400, 0}, .flex = Tall});
    offer.offerRickBlock = details.Get<Widget>();
    offer.productDescription = Text(details, "", Body.Wrapped().TopAligned(), {.name = "Description"});
    SectionHeading(details, "Offers.Contents");
    // Three columns of 120 come to 360, which leaves 40 of the 400-wide details for the two gaps
    // between them.
    offer.bundleRewardsContainer = Grid(details, {120, 150}, {.name = "Bundle", .gap = SmallGap}, 3);
    offer.bundleRewardTemplate = BundleRow;
    // Takes the spare height, which pushes the purchase button to the bottom of the column.
    Spacer(details);
    offer.purchaseButton = HeroButton(details, "Offers.Take", {.name = "Take", .flex = Wide});
    offer.successWindow = SuccessWindow(home);
}

}  // namespace

void AddOffers(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Offers", "Offers.Title", WindowSize::Full);
    OpensOnClick(home.menus.offersButton, window.root);
    AddBalances(window.header);

    const ListParts list = ScrollRow(window.body, "Offers.Empty",
                                     {.flex = Fill, .gap = LargeGap, .justify = Align::Center, .align = Align::Center});
    auto& shop = window.root.Add<PremiumShop_Base>();
    shop.cardParent = list.content;
    // Like the bundle rows, cards are supplied as a function, and each one starts hidden.
    shop.cardTemplate = OfferCard;
    // Read while the scene is built, so a bad entry in the file comes to light then and not when a
    // player opens the window.
    shop.products = ReadOffers(window.root.GetWorld().Service<Assets>());
    AddOfferWindow(home);
}
