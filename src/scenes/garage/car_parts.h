#pragma once

#include "scenes/theme/theme.h"

// Parts that the carousel, the shop and the upgrade screen share.

// Decodes every car's pictures, which would otherwise hold up the first frame of the shop.
void PreloadCarPictures(engine::World& world);

// The plate in a card's top left corner; its label, named `part`, is for the car's tier.
void TierPlate(theme::Parent card, const char* part);

// Keeps the label, and the picture if there is one, on the selected car.
void FollowSelectedCar(engine::Label& name, engine::Image* picture = nullptr);

struct CarPriceParts {
    engine::SceneObject& creditsIcon;
    engine::SceneObject& goldIcon;
    engine::Label& amount;
};
// Both currencies' pictures, of which its owner shows one, and an amount.
CarPriceParts CarPrice(theme::Parent row, const theme::TextStyle& style);
