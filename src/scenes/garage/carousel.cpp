/*
 * Builds the bottom of the home screen and hands its parts to CarCarouselDisplay, which runs them.
 * The carousel gets two card builders, a scrolling row to hold the cards, and the sell and race
 * buttons, which start hidden. Selling takes two steps: the button in the row opens a
 * confirmation, and the confirmation has the button for the sale itself. Racing goes through a
 * SceneLoader, which shows a loading screen while the race loads.
 */
#include "scenes/garage/carousel.h"

#include "garage/cars/car_card.h"
#include "garage/cars/car_carousel_display.h"
#include "player/inventory_manager.h"
#include "player/names.h"
#include "scenes/garage/car_parts.h"
#include "services/analytics_event_sender.h"
#include "startup/scene_loader.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 CardSize{188, 126};
constexpr float ActionsWidth = 264;

SceneObject& CarCard(SceneObject& parent) {
    // The card is built hidden and empty; the code that fills it must also show it. Its parts
    // carry the names from car_card, by which they can be found.
    Button& card = CardButton(parent, {.size = CardSize, .gap = 0, .padding = Vec2(SmallGap), .hidden = true});
    // A disabled card draws the selection frame, so disabling its button is what marks it as
    // selected.
    card.disabledMark = SelectionFrame(card);
    Illustration(card, "", {.name = car_card::Icon});
    Text(card, "", Action.With(&TextFormat::fontSize, 20.0f), {.name = car_card::Name});
    TierPlate(card, car_card::CarouselTier);
    return card.Object();
}

SceneObject& NoCarsCard(SceneObject& parent) {
    // Half as wide again as a car's card, 1.5 * 188 = 282, and just as high.
    SceneObject& card = CardFrame(parent, {.name = "NoCars",
                                           .size = {1.5f * CardSize.x, CardSize.y},
                                           .justify = Align::Center,
                                           .align = Align::Center,
                                           .hidden = true});
    Icon(card, "car", {}, Muted);
    Text(card, "Garage.NoCars", Caption.Wrapped().Centered());
    return card;
}

SceneObject& AddSaleConfirmation(GarageHome& home, CarCarouselDisplay& carousel) {
    const DialogParts sale =
        ConfirmDialog(home.windows, "Sale", "Garage.Sale.Title", "Garage.Sale.Warning", "Garage.Sell");
    SceneObject& body = sale.window.body;
    Image& picture = Illustration(body, "", {.name = "CarPicture", .size = {0, 200}});
    FollowSelectedCar(Text(body, "", Title.Centered(), {.name = "CarName"}), &picture);
    // The dialog already holds its message, details and buttons, so the picture and name were
    // added after them. Moving these three to the end in turn gives picture, name, message,
    // details, buttons.
    for (SceneObject* below : {&sale.message.Object(), &sale.details, sale.confirm.Object().Parent()})
        below->MoveToLastSibling();

    const CarPriceParts price = CarPrice(sale.details, Figure);
    // The confirm button gets no click handler here; the carousel is given its object together
    // with the price's parts.
    carousel.SellCarButtonObject = sale.confirm.Object();
    carousel.SellCarSilverIcon = price.creditsIcon;
    carousel.SellCarGoldIcon = price.goldIcon;
    carousel.SellCarPrice = price.amount;

    SceneObject& window = sale.window.root;
    // A completed sale changes the owned cars, and that closes the window. Another change to them
    // closes it too.
    InventoryManager::OnCarsChanged.Subscribe(&window, [&window] { window.SetActive(false); });
    return window;
}

void AddSaleButton(GarageHome& home, SceneObject& actions, CarCarouselDisplay& carousel) {
    Button& sell = SecondaryButton(actions, "Garage.Sell",
                                   {.name = "SellButton", .size = {ActionsWidth, 0}, .gap = SmallGap, .hidden = true});
    LabelOf(sell).format.fontSize = 21;
    const CarPriceParts price = CarPrice(sell, Strong.With(&TextFormat::fontSize, 21.0f));
    // The PreSell fields are for this button and the Sell fields for the dialog; each has a price
    // of its own to be filled in.
    carousel.PreSellCarButtonObject = sell.Object();
    carousel.PreSellCarSilverIcon = price.creditsIcon;
    carousel.PreSellCarGoldIcon = price.goldIcon;
    carousel.PreSellCarPrice = price.amount;
    OpensOnClick(sell, AddSaleConfirmation(home, carousel));
}

SceneObject& AddRaceButton(GarageHome& home, SceneObject& actions) {
    // On an object of its own under the home's root, because the race button can be hidden.
    auto& loader = home.root.AddChild("SceneLoader").Add<SceneLoader>();
    loader.loadingScreenManager = LoadingScreens(home.root, RacePreset);

    Button& race = WithIcon(
        HeroButton(actions, "Garage.Race", {.name = "RaceButton", .size = {ActionsWidth, 0}, .hidden = true}), "race");
    auto& analytics = race.Object().Add<AnalyticsEventSender>();
    analytics.eventName = "Garage:Race";
    // Subscribed ahead of the load, which takes the player out of the garage.
    race.Clicked.Subscribe(&analytics, &AnalyticsEventSender::SendEvent);
    race.Clicked.Subscribe(&loader, [&loader] { loader.LoadSceneWithLoadingScreen(scene_names::Race); });
    return race.Object();
}

}  // namespace

void AddCarousel(GarageHome& home, SceneObject& spawnPoint) {
    auto& carousel = home.root.AddChild("CarCarousel").Add<CarCarouselDisplay>();
    carousel.spawnPoint = spawnPoint;
    // These are builders and not finished cards, for the carousel to call when it needs one.
    carousel.CarCardTemplate = CarCard;
    carousel.noCarsCardTemplate = NoCarsCard;

    SceneObject& bottom =
        Row(home.menus.root, {.name = "Bottom", .flex = Wide, .pin = Bottom, .margin = Vec2(Gap), .align = Align::End});
    // Cards go into the scrolling content, not into the row around it. The height leaves Gap over
    // a card's 126.
    carousel.carouselParent =
        ScrollRow(bottom, "", {.name = "Carousel", .size = {0, CardSize.y + Gap}, .gap = SmallGap, .align = Align::End})
            .content;

    SceneObject& actions = Column(bottom, {.name = "Actions", .size = {ActionsWidth, 0}, .gap = SmallGap});
    // The sell button is added first, so it comes before the race button in the column.
    AddSaleButton(home, actions, carousel);
    carousel.battleButtonObject = AddRaceButton(home, actions);
}
