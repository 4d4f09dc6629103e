#pragma once

#include <string>

#include "scenes/garage/garage_home.h"

inline constexpr float TopBarHeight = 76;

// Its manager goes under `root`, so that it keeps counting while the screen is hidden.
GarageHome::TopBar AddTopBar(engine::SceneObject& root, engine::SceneObject& screen);

// The picture of the item that has this asset name.
std::string ItemPicture(const std::string& item);
// A price tag with the currency's picture, named after it.
theme::PriceTagParts CurrencyTag(theme::Parent parent, const std::string& currency);
