/*
 * Assembles the race scene from its managers, controllers, scenery and screens. BuildRace adds the
 * managers first, because later parts such as the result screen look things up through them while
 * being built. GameController and RaceManager come next, since the strip and the HUD take
 * references to both.
 */
#include "scenes/race_scene.h"

#include "engine/scene/world.h"
#include "player/catalogue.h"
#include "player/names.h"
#include "race/game_controller.h"
#include "race/race_manager.h"
#include "scenes/managers.h"
#include "scenes/offline_banner.h"
#include "scenes/race/desert_strip.h"
#include "scenes/race/race_hints.h"
#include "scenes/race/race_hud.h"
#include "scenes/race/result_screen.h"

using namespace engine;
using namespace Vantor;

namespace {

// The newcomer borrows a car that forgives late shifts, and races the one they will be given.
void ChooseTutorialCars(GameController& setUp) {
    // The cast gives null for an item that is not a car, so both names must belong to cars in the
    // catalogue.
    const auto car = [&](std::string_view name) { return dynamic_cast<const CarSO*>(setUp.allItems->Find(name)); };
    setUp.tutorialPlayerCarSO = car("Kessaro");
    setUp.tutorialBotCarSO = car(items::Fiastro);
}

void BuildRace(SceneObject& root) {
    AddManagers(root);
    auto& setUp = root.AddChild("GameController").Add<GameController>();
    auto& race = root.AddChild("RaceManager").Add<RaceManager>();
    // Must be set before ChooseTutorialCars, which searches through this pointer. The catalogue
    // keeps ownership.
    setUp.allItems = &root.GetWorld().Service<Catalogue>().allItems;
    ChooseTutorialCars(setUp);

    AddDesertStrip(root, setUp, race);
    AddRaceHud(root, setUp, race);
    AddRaceHints(root);
    AddResultScreen(root);
    AddOfflineBanner(root);
}

}  // namespace

SceneDefinition RaceScene() {
    return {.build = BuildRace, .preload = DesertStripPreload()};
}
