/*
 * Pieces that several garage screens share: picture preloading, the tier plate, a label that
 * follows the selected car, and a price. The plate and the price are built with empty labels,
 * which are named or returned so that the card's owner can fill them in. FollowSelectedCar goes on
 * working after it returns, through the selection event.
 */
#include "scenes/garage/car_parts.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_renderer.h"
#include "garage/cars/car_card.h"
#include "player/catalogue.h"
#include "player/names.h"
#include "player/selected_car_manager.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

void PreloadCarPictures(World& world) {
    auto* renderer = world.FindService<UiRenderer>();
    // Without a renderer there is nothing to decode pictures for, so the call does nothing.
    if (!renderer) return;
    for (const CarSO& car : world.Service<Catalogue>().allItems.cars) {
        for (const std::string& picture : {car.Sprite, car.ShopSprite}) {
            if (!picture.empty()) renderer->Preload(picture);
        }
    }
}

void TierPlate(Parent card, const char* part) {
    // A copy, so that the new colour doesn't change Ribbon for its other users.
    Surface face = Ribbon;
    face.color = Steel;
    Image& plate = Shape(card, face, {.name = "Tier", .size = {48, SmallIcon}, .pin = TopLeft, .margin = Vec2(Radius)});
    Text(plate, "", Action.With(&TextFormat::fontSize, 20.0f), {.name = part});
}

void FollowSelectedCar(Label& name, Image* picture) {
    // The handler holds the label by reference and is subscribed in its name. The picture may be
    // null, so it is tested at each event.
    SelectedCarManager::Instance->OnCarSelected.Subscribe(&name, [&name, picture = Ref(picture)](const CarSO& car) {
        name.text = car.Name;
        name.color = car_card::NameColor(car);
        if (picture) picture->picture = car.ShopSprite;
    });
}

CarPriceParts CarPrice(Parent row, const TextStyle& style) {
    // The icons scale with the text: a font size of 21 gives icons of 25.2 by 25.2.
    const Vec2 size(style.format.fontSize * 1.2f);
    // Gold starts hidden, so a price reads as credits until its owner switches the icons.
    return {Illustration(row, ItemPicture(items::Credits), {.name = "CreditsIcon", .size = size}).Object(),
            Illustration(row, ItemPicture(items::Gold), {.name = "GoldIcon", .size = size, .hidden = true}).Object(),
            Text(row, "", style, {.name = "Price"})};
}
