/*
 * Runs the rig inside complete races instead of on the bench. The tests open the tutorial or a
 * race, act through touches, keys or the DriveRace() helper, and check the outcome, the camera,
 * the car and the log. The car is reached through PlayerCar().
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "support/race_driver.h"

using namespace engine;

namespace {

TEST(RigInRace, TheTutorialIsWonByTouchAloneFollowingTheLitButtons) {
    TestGame game({.touch = true});
    game.OpenTutorial();
    game.Step();
    for (const char* driving : {"gas", "brake", "handbrake", "chevron_left"}) {
        EXPECT_FALSE(game.IsShown(fmt::format("TouchControls/{}", driving))) << driving;
    }
    const SceneObject& nitrous = game.GetWidget("TouchControls/Nitrous").Object();
    // Waits until the last shift is over and the engine passes 6500 rpm, then taps the gear
    // button.
    const auto shiftAtTheRed = [&] {
        ASSERT_TRUE(game.StepUntil([] { return !PlayerCar().InChangeGear() && PlayerCar().EngineRPM() > 6500; }));
        game.Tap("NextGear");
    };

    game.Tap("NextGear");
    shiftAtTheRed();
    EXPECT_EQ(nitrous.LocalScale().x, 1);
    shiftAtTheRed();
    // The nitrous button begins to pulse only after the third gear tap; after the second it was
    // still at scale 1.
    game.Advance(0.4f);
    EXPECT_GT(nitrous.LocalScale().x, 1.15f);

    // This finger stays down, so the nitrous keeps burning during the shift that follows. Pressing
    // the button also ends its pulse.
    game.Send(PointerEvent{1, PointerPhase::Down, game.Reach(*nitrous.Get<Widget>())});
    game.Advance(0.2f);
    EXPECT_TRUE(PlayerCar().InBoost());
    EXPECT_EQ(nitrous.LocalScale().x, 1);
    shiftAtTheRed();
    ASSERT_TRUE(game.StepUntil([] { return RaceManager::Instance->Result() != ResultCode::Undecided; }));
    EXPECT_EQ(RaceManager::Instance->Result(), ResultCode::Win);
}

TEST(RigInRace, AtTheLineTheCameraStopsAndTheCarBrakesAndIsReset) {
    TestGame game;
    game.OpenRace();
    const Camera& camera = *Camera::Main(game.World());
    Tracked listener;
    Mat4 viewAtTheLine(1);
    int resets = 0;
    // Captured at the very moment of the finish and compared one second later, so any movement of
    // the camera in between shows.
    RaceManager::Instance->OnPlayerFinish.Subscribe(&listener, [&] { viewAtTheLine = camera.ViewProjection(); });
    PlayerCar().AfterResetVehicleAction.Subscribe(&listener, [&] { ++resets; });

    DriveRace(game);
    EXPECT_TRUE(PlayerCar().InHandBrake());
    // The handbrake comes on at the finish, but the reset must wait: none yet, and exactly one a
    // second later.
    EXPECT_EQ(resets, 0);
    game.Advance(1);
    EXPECT_EQ(resets, 1);
    for (int column = 0; column < 4; ++column) {
        EXPECT_LT(glm::distance(camera.ViewProjection()[column], viewAtTheLine[column]), 0.01f);
    }
}

TEST(RigInRace, TheDeveloperKeysNeedDeveloperMode) {
    for (const bool developer : {false, true}) {
        TestGame game({.options = {.developer = developer}});
        game.OpenRace();
        for (const Key key : {Key::Equals, Key::Equals, Key::Minus, Key::N}) game.Press(key);
        // Two steps of 0.1 up and one down leave 1.1. Without developer mode the same keys change
        // nothing.
        EXPECT_NEAR(game.World().Time().timeScale, developer ? 1.1f : 1, 1e-5f);
        EXPECT_EQ(game.log.Count("is initialized"), developer ? 2 : 1);

        // The reference turns empty when the car is destroyed, which is how the effect of F3 is
        // seen.
        const Ref<Vantor::CarController> car = PlayerCar();
        game.Press(Key::F3);
        game.Step();
        EXPECT_EQ(!car, developer);
        EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    }
}

}  // namespace
