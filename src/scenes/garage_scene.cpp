/*
 * Builds the garage scene by running one adder after another, and pairs that builder with three
 * preload steps in the definition it returns. The persistent managers come first, then the home,
 * on which the adders that take it build. Some results travel between steps: the workshop's spawn
 * point goes to the carousel, and the opened inventory goes to the ads.
 */
#include "scenes/garage_scene.h"

#include "ads/google_admob_manager.h"
#include "ads/region_manager.h"
#include "ads/yandex_mobile_ads_manager.h"
#include "scenes/garage/ads_screen.h"
#include "scenes/garage/car_parts.h"
#include "scenes/garage/carousel.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/menu_screens.h"
#include "scenes/garage/messages_screen.h"
#include "scenes/garage/reward_screens.h"
#include "scenes/garage/shop_screen.h"
#include "scenes/garage/upgrades_screen.h"
#include "scenes/garage/workshop.h"
#include "scenes/managers.h"
#include "scenes/offline_banner.h"

using namespace engine;

namespace {

void BuildGarage(SceneObject& root) {
    AddManagers(root);
    GarageHome home = BuildGarageHome(root);
    AddCarousel(home, AddWorkshop(root));
    AddUpgrades(home);
    AddShop(home);
    AddMessages(home);
    SceneObject& inventoryOpened = AddInventory(home);
    AddStartBox(home);
    AddLottery(home);
    AddNicknamePrompt(home);
    AddLevelReward(home);
    AddDailyPrize(home);
    AddProfile(home);
    AddPromoCodes(home);
    AddOffers(home);
    AddLeaderboard(home);
    RegionManager& region = AddRegionChoice(home);
    AddSettings(home, region);
    const AdNetworks networks = AddAds(home, inventoryOpened);
    // The region choice exists before the ads do, so its two network references can be filled in
    // only here, after AddAds has returned them.
    region.russiaRewardedScript = networks.yandex;
    region.otherAdsScript = networks.adMob;
    AddAgreement(home);
    AddChannelInvitation(home);
    AddOfflineBanner(root);
}

}  // namespace

SceneDefinition GarageScene() {
    return {.build = BuildGarage, .preload = {PreloadWorkshop, PreloadCarModels, PreloadCarPictures}};
}
