#pragma once

#include <string_view>

#include "services/ad_stand_in.h"

struct GarageHome;
class GoogleAdMobManager;
class YandexMobileAdsManager;

namespace engine {
class SceneObject;
}

struct AdNetworks {
    GoogleAdMobManager& adMob;
    YandexMobileAdsManager& yandex;
};

// The ads centre's window behind the "free Gold" button, with both rewarded adapters, and the interstitial that
// `inventoryOpened` shows when it first becomes active.
AdNetworks AddAds(GarageHome& home, engine::SceneObject& inventoryOpened);

// What the stand-in networks show in place of an advertisement.
PlaceholderCard AdPlaceholderCard(engine::SceneObject& parent, std::string_view network, AdFormat format);
