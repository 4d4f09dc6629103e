/*
 * Runs the garage with chosen sets of owned cars and checks the carousel, the preview car, selling
 * and the way into a race. The fixture is itself a TestGame, so tests open the garage, tap widgets
 * by path and step frames directly. Cards and previews are read as the names of child objects, in
 * child order. The selected car comes from a global manager, which lets a test confirm it
 * separately from what the screen shows.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "garage/cars/car_carousel_display.h"
#include "player/items.h"
#include "player/selected_car_manager.h"
#include "support/test_game.h"
#include "vehicle/car/car_controller.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CarCarousel : testing::Test, TestGame {
    CarCarouselDisplay& Display() { return *World().FindComponent<CarCarouselDisplay>(); }
    std::string Selected() { return SelectedCarManager::Instance->SelectedCar()->name; }

    static std::vector<std::string> NamesUnder(const SceneObject& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent.Children()) names.push_back(child->name);
        return names;
    }
    std::vector<std::string> Cards() { return NamesUnder(*Display().carouselParent); }
    std::vector<std::string> Previews() { return NamesUnder(*Display().spawnPoint); }
};

TEST_F(CarCarousel, ListsKnownCarsByTierAndChoosesTheFirst) {
    // Gone and Gold match no car and get no card. The rest are sorted by tier rather than by the
    // order given here, so Talvera, of tier V, comes first and is chosen.
    OpenGarage({.cars = {{"Kessaro", {}}, {"Gone", {}}, {"Talvera", {}}, {"Gold", {}}, {"Marlow", {}}}});

    EXPECT_THAT(Cards(), ElementsAre("Talvera", "Kessaro", "Marlow"));
    EXPECT_EQ(TextOf("Carousel/Talvera/Quantity"), "V");
    EXPECT_EQ(Selected(), "Talvera");
    EXPECT_THAT(Previews(), ElementsAre("Talvera"));
    EXPECT_EQ(Display().carouselParent->Get<Widget>()->position.x, 0);
}

TEST_F(CarCarousel, ATapChoosesACarAndTheChoiceOutlastsARebuild) {
    OpenGarage({.cars = {{"Grullo", {}}, {"Dunelle", {}}}});
    EXPECT_TRUE(IsShown("SellButton/CreditsIcon"));

    Tap("Carousel/Dunelle");
    // Gaining a car rebuilds the cards. Talvera now leads the list, yet the tapped Dunelle must
    // stay selected, previewed and stored.
    Inventory().AddItem("Talvera", 1);
    Step();

    EXPECT_THAT(Cards(), ElementsAre("Talvera", "Grullo", "Dunelle"));
    EXPECT_EQ(Selected(), "Dunelle");
    EXPECT_EQ(Display().LoadLastSelectedCar(), "Dunelle");
    EXPECT_THAT(Previews(), ElementsAre("Dunelle"));
    EXPECT_TRUE(IsShown("Carousel/Dunelle/Selected"));
    EXPECT_FALSE(IsShown("Carousel/Grullo/Selected"));
    // Dunelle sells for gold while Grullo, chosen at first, sells for credits, so the icon has to
    // change with the price.
    EXPECT_EQ(TextOf("SellButton/Price"), "250");
    EXPECT_TRUE(IsShown("SellButton/GoldIcon"));
    EXPECT_FALSE(IsShown("SellButton/CreditsIcon"));
}

TEST_F(CarCarousel, ASaleNeedsConfirmingPaysOnceAndLeavesTheLastCarUnsellable) {
    OpenGarage({.cars = {{"Fiastro", {}}, {"Grullo", {}}}});
    // Grullo is the one on sale, since its card comes before Fiastro's and the first car is chosen
    // by default.
    Tap("SellButton");
    Tap("Sale/Cancel");
    EXPECT_TRUE(Inventory().cars.contains("Grullo"));

    Tap("SellButton");
    EXPECT_EQ(TextOf("Sale/CarName"), "Grullo");
    // A quarter of the 1,500,000 that the shop asks for this car.
    EXPECT_EQ(TextOf("Sale/Price"), "375,000");
    Tap("Sale/Confirm");
    // The car is already gone, so this second sale must pay nothing: the balance stays 375,000
    // instead of reaching 750,000.
    Display().SellCar("Grullo", items::Credits, 375'000);

    EXPECT_EQ(Inventory().GetCurrencyAmount(items::Credits), 375'000);
    EXPECT_THAT(Cards(), ElementsAre("Fiastro"));
    EXPECT_EQ(Selected(), "Fiastro");
    EXPECT_FALSE(IsShown("Sale"));
    EXPECT_FALSE(IsShown("SellButton"));
}

TEST_F(CarCarousel, WithNoCarThereIsNothingToRaceOrUpgrade) {
    OpenGarage({.items = {{items::Credits, 1'000'000}}, .cars = {}});
    EXPECT_THAT(Cards(), ElementsAre("NoCars"));
    EXPECT_FALSE(IsShown("RaceButton"));
    EXPECT_FALSE(IsShown("SellButton"));

    Tap("UpgradesButton");
    // With no car to upgrade, pressing Buy must leave the million credits untouched.
    Tap("Upgrades/Buy");
    EXPECT_EQ(TextOf("Upgrades/Cost"), "N/A");
    EXPECT_EQ(Inventory().GetCurrencyAmount(items::Credits), 1'000'000);

    // The car arrives while the upgrades screen is open; the race button must be back once that
    // screen closes.
    Inventory().AddItem("Marlow", 1);
    Tap("Upgrades/Close");
    EXPECT_TRUE(IsShown("RaceButton"));
}

TEST_F(CarCarousel, EveryPreviewStandsStillWithItsEngineOff) {
    OwnedCars all;
    for (const char* name : {"Fiastro", "Brisko", "Dunelle", "Marlow", "Kessaro", "Grullo", "Sayuka", "Mesquite",
                             "Aurelle", "Vindra", "Talvera", "Obsidra", "Solarch"})
        all[name] = {};
    OpenGarage({.cars = all});

    for (const auto& [name, levels] : all) {
        Tap("Carousel/" + name);
        // Looked up again after each tap, because choosing another car replaces the preview.
        const SceneObject& car = *Display().currentSpawnedCar;
        float farthest = 0;
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            // Keeps the largest distance from the origin over 180 frames, so a car that jumps and
            // settles back fails as well.
            farthest = std::max(farthest, glm::length(car.Position()));
        }
        EXPECT_LT(farthest, 0.02f) << name;
        EXPECT_FALSE(car.Get<Vantor::CarController>()->EngineIsOn()) << name;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CarCarousel, TheRaceButtonLoadsTheRaceBehindALoadingScreen) {
    OpenGarage({.cars = {{"Fiastro", {}}, {"Grullo", {}}}});
    // Grullo would be chosen by default, so finding Fiastro in the race scene shows that the
    // tapped choice was carried over.
    Tap("Carousel/Fiastro");
    Tap("RaceButton");

    EXPECT_TRUE(IsShown("LoadingScreen"));
    EXPECT_THAT(AnalyticsEvents(), testing::Contains("Garage:Race"));
    ASSERT_TRUE(ReachScene(scene_names::Race));
    EXPECT_EQ(Selected(), "Fiastro");
}

}  // namespace
