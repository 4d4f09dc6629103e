#include "scenes/garage_scene.h"

#include "scenes/garage/ads_screen.h"
#include "scenes/garage/car_parts.h"
#include "scenes/garage/carousel.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/messages_screen.h"
#include "scenes/garage/reward_screens.h"
#include "scenes/garage/shop_screen.h"
#include "scenes/garage/upgrades_screen.h"
#include "scenes/garage/workshop.h"
#include "scenes/managers.h"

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
    AddAds(home, inventoryOpened);
}

}  // namespace

SceneDefinition GarageScene() {
    return {.build = BuildGarage, .preload = {PreloadWorkshop, PreloadCarModels, PreloadCarPictures}};
}
