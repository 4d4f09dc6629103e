#include "scenes/garage_scene.h"

#include "scenes/garage/car_parts.h"
#include "scenes/garage/carousel.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/menu_screens.h"
#include "scenes/garage/messages_screen.h"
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
    AddInventory(home);
    AddStartBox(home);
    AddLottery(home);
    AddOffers(home);
    AddLeaderboard(home);
    AddSettings(home, AddRegionChoice(home));
    AddAgreement(home);
    AddChannelInvitation(home);
    AddOfflineBanner(root);
}

}  // namespace

SceneDefinition GarageScene() {
    return {.build = BuildGarage, .preload = {PreloadWorkshop, PreloadCarModels, PreloadCarPictures}};
}
