/*
 * Lets RaceAIControl drive the bot's car on the strip and checks its speed, braking, nitrous,
 * overtaking and recovery. The fixture opens a race and keeps the bot's driver. A test first gives
 * it a route or settings where it needs them, then calls StartRace() and steps the game until the
 * car has done what it should. The player's car stays where it is put and serves as an obstacle,
 * or as a car whose driver has no settings.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "race/bot/race_ai_control.h"
#include "scenes/race/desert_strip.h"
#include "support/race_driver.h"

using namespace engine;
using namespace Vantor;

namespace {

// The real race with the bot released by hand, so that the player's car stays wherever a test puts it.
struct Bot : testing::Test {
    Bot() {
        // A frame then lasts exactly one physics step, so StepUntil() can't skip over a
        // short-lived state.
        game.frameTime = Clock::FixedStep;
        game.OpenRace({.cars = {{"Marlow", AllModulesAt(5)}}});
        driver = BotCar().Object().Get<RaceAIControl>();
    }

    // A straight route along the bot's lane.
    AIPath& AddRoute(float length, float speedLimit, float roomToOvertake = 0) {
        // Kept inactive until all the points are in, so that the path doesn't wake without them.
        SceneObject& object = game.Scene().AddInactiveChild("Route");
        auto& route = object.Add<AIPath>();
        route.LoopedPath = false;
        // A length of 200 gives 11 points, from 0 to 200.
        for (float z = 0; z <= length; z += 20) {
            SceneObject& point = object.AddChild("Point");
            point.SetLocalPosition({strip::BotLane, 0, z});
            route.Waypoints.push_back({point, roomToOvertake, roomToOvertake, speedLimit});
        }
        object.SetActive(true);
        return route;
    }

    static Vec3 Position() { return BotCar().RB().Position(); }

    TestGame game;
    Ref<RaceAIControl> driver;
};

}  // namespace

TEST_F(Bot, KeepsToTheSpeedLimitAndStopsAtTheEndOfAnOpenRoute) {
    driver->AIPath = AddRoute(200, 15);
    driver->StartRace();
    // 12 s at 15 m/s make 180 m, so the bot is still on the 200 m route here; 27 s are more than
    // enough to finish it.
    game.Advance(12);
    EXPECT_NEAR(BotCar().CurrentSpeed(), 14, 1);
    game.Advance(15);
    EXPECT_TRUE(driver->Finished());
    EXPECT_LT(BotCar().CurrentSpeed(), 0.1f);
}

TEST_F(Bot, ToldToStandWhileStandingItTouchesNoPedal) {
    driver->AIPath = AddRoute(200, 0);
    BotCar().RB().SetKinematic(true);  // a speed of exactly zero
    game.Step();
    driver->StartRace();
    game.Advance(1);
    EXPECT_EQ(driver->Acceleration(), 0);
    EXPECT_EQ(driver->BrakeReverse(), 0);
}

TEST_F(Bot, FiresTheNitrousOnlyInsideItsZone) {
    driver->StartRace();
    ASSERT_TRUE(game.StepUntil([&] { return driver->Boost(); }));
    EXPECT_NEAR(Position().z, 100, 4);
    // Takes the zone away from the car, so that the nitrous must stop without the car driving on.
    game.Scene().FindDescendant("Bot nitrous zone")->SetPosition({0, 0, 500});
    game.Advance(0.1f);
    EXPECT_FALSE(driver->Boost());
}

TEST_F(Bot, GoesRoundACarInItsWayAndComesBack) {
    driver->AIPath = AddRoute(400, 9, 3);
    driver->SetRaceAIConfig({.ObstacleHitDistance = 25});
    // The obstacle stands off the lane towards +x, so the bot is expected to pass at a smaller x.
    PlayerCar().Object().SetPosition({strip::BotLane + 1, 0, 60});
    bool touched = false;
    BotCar().CollisionAction.Subscribe(&*driver, [&](auto&, const auto&) { touched = true; });
    driver->StartRace();

    ASSERT_TRUE(game.StepUntil([] { return Position().z > 60; }));
    EXPECT_LT(Position().x, strip::BotLane - 1);
    ASSERT_TRUE(game.StepUntil([] { return Position().z > 200; }));
    EXPECT_NEAR(Position().x, strip::BotLane, 0.3f);
    EXPECT_FALSE(touched);
}

TEST_F(Bot, BacksAwayFromAWallAndIsResetWhenSoonStuckAgain) {
    auto config = std::make_shared<RaceAIConfigAsset>();
    config->AIConfig.ReverseTime = 1.5f;
    driver->AIConfigAsset = config;
    SceneObject& wall = game.Scene().AddChild("Wall");
    // The near face is at z = 3.2 - 0.5 = 2.7, close in front of the car.
    wall.SetPosition({strip::BotLane, 1, 3.2f});
    wall.Add<BoxCollider>().size = {4, 2, 1};
    int resets = 0;
    BotCar().AfterResetVehicleAction.Subscribe(&wall, [&] { ++resets; });
    // Standing here before the start must not count as being stuck: resets is still 0 once the bot
    // has backed away.
    game.Advance(6);
    driver->StartRace();

    ASSERT_TRUE(game.StepUntil([] { return Position().z < -0.3f; }, 8));
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(game.StepUntil([&] { return resets > 0; }, 9));
}

TEST_F(Bot, WithNoConfigurationItSaysSoAndLeavesTheCarAlone) {
    auto& second = PlayerCar().Object().Add<RaceAIControl>();
    second.AIPath = AddRoute(100, 10);
    game.Step();
    EXPECT_THAT(game.log.Errors(), testing::ElementsAre("AIConfig not found"));
    EXPECT_NE(PlayerCar().CarControl(), &second);
}
