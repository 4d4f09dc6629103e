/*
 * Covers how the player rig takes hold of a car and lets it go, and how its input turns device
 * events into shifts, nitrous and camera movement. The PlayerRig tests bind, rebind, destroy or
 * exit and then look at both sides of the link: the car's control and player flag, and the rig's
 * own state. The PlayerInput tests send raw events and read the input or the car's gear, often
 * without a frame in between. A bound car starts in gear 0.
 */
#include <gtest/gtest.h>

#include "race/rig/rig_bench.h"

using namespace engine;
using namespace Vantor;

namespace {

TEST(PlayerRig, BindingAgainReleasesTheCarFirst) {
    RigBench bench;
    PlayerController& rig = bench.Bind();
    int stops = 0;
    // The stop of the engine serves as the sign that the second Bind() released the car before
    // taking it again.
    bench.car.OnStopEngineAction.Subscribe(&rig, [&] { ++stops; });
    bench.Bind();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(bench.car.IsPlayerVehicle);
    EXPECT_EQ(bench.car.CarControl(), &bench.Input());

    // A key subscription left over from the first binding would move the view on by two.
    bench.Press(Key::C);
    EXPECT_EQ(bench.Camera().ActivePresetIndex(), 1) << "one press, one step";
    rig.Object().Destroy();
    EXPECT_FALSE(bench.car.IsPlayerVehicle);
}

TEST(PlayerRig, DestroysItselfWithoutACar) {
    RigBench bench;
    EXPECT_FALSE(PlayerController::GetOrCreatePlayerController(bench.World()).Initialize(nullptr));
    // The rig that failed is gone at once, so Instance no longer refers to anything.
    EXPECT_FALSE(PlayerController::Instance);
    EXPECT_TRUE(bench.log.Has("Error initialize player: Car is null"));
}

TEST(PlayerRig, AtItsFirstFrameBindsToItsTargetOrSwitchesOff) {
    for (const bool hasTarget : {true, false}) {
        RigBench bench;
        PlayerController& rig = PlayerController::GetOrCreatePlayerController(bench.World());
        // Initialize() is not called here; the rig has to bind itself to the target in its first
        // frame.
        if (hasTarget) rig.TargetVehicle = bench.car;
        bench.Step(2);
        EXPECT_EQ(rig.Object().IsActive(), hasTarget);
        EXPECT_EQ(bench.Camera().IsInitialized(), hasTarget);
    }
}

TEST(PlayerRig, LeavesOnlyACarThatItEntered) {
    RigBench bench;
    PlayerController& rig = bench.Bind();
    CarController* left = nullptr;
    rig.OnExitAction.Subscribe(&rig, [&](CarController* car) { left = car; });
    // Binding through Initialize() does not count as entering, so this request must not release
    // the car.
    bench.Input().TryExitFromCar();
    EXPECT_EQ(left, nullptr);

    bench.car.EnterInCar();
    bench.car.ExitFromCar();
    EXPECT_EQ(left, &bench.car);
    EXPECT_EQ(bench.car.CarControl(), nullptr);
    EXPECT_FALSE(bench.IsShown("Dashboard"));

    // The rig left over from the exit binds to the car again, so the pointer taken at the start
    // stays valid.
    bench.car.EnterInCar();
    EXPECT_EQ(rig.Car(), &bench.car) << "the released rig is used again";
}

TEST(PlayerInput, KeysAndGamepadShiftAndFireNitrousButDoNotDrive) {
    RigBench bench;
    bench.Bind();
    bench.Send(GamepadConnectionEvent{7, true});
    // The keys are sent down and not released. W, S, D and Space must leave the pedals, steering
    // and handbrake at 0, and the held shift key must change gear just once in the second that
    // follows.
    for (const Key key : {Key::W, Key::S, Key::D, Key::Space, Key::LeftShift}) bench.Send(KeyEvent{key, true});
    bench.Send(GamepadEvent{7, GamepadControl::RightTrigger, 1});
    bench.Advance(1);
    const CarControllerInput& input = bench.Input();
    EXPECT_EQ(input.Acceleration() + input.BrakeReverse() + input.Horizontal() + input.HandBrake(), 0);
    EXPECT_EQ(bench.car.CurrentGear(), 1) << "a held key shifts once";
    bench.Send(KeyEvent{Key::LeftShift, false});
    bench.Send(GamepadEvent{7, GamepadControl::RightShoulder, 1});
    EXPECT_EQ(bench.car.CurrentGear(), 2);

    for (const bool down : {true, false}) {
        bench.Send(KeyEvent{Key::LeftAlt, down});
        EXPECT_EQ(input.Boost(), down);
    }
    bench.Send(GamepadEvent{7, GamepadControl::ButtonSouth, 1});
    EXPECT_TRUE(input.Boost());
    // The gamepad button is still down at this point, so the pause itself has to let go of the
    // nitrous.
    bench.Input().OnSetPause(true);
    EXPECT_FALSE(input.Boost());
}

TEST(PlayerInput, APairedPlayerHearsNoOtherDevice) {
    RigBench bench;
    bench.Bind();
    for (const int gamepad : {1, 2}) bench.Send(GamepadConnectionEvent{gamepad, true});
    // Once paired with gamepad 2, neither the keyboard nor gamepad 1 may shift, and the gear stays
    // at 0 until gamepad 2 does it.
    bench.Input().PairWithDevice({DeviceKind::Gamepad, 2});
    bench.Press(Key::LeftShift);
    bench.Send(GamepadEvent{1, GamepadControl::RightShoulder, 1});
    EXPECT_EQ(bench.car.CurrentGear(), 0);
    bench.Send(GamepadEvent{2, GamepadControl::RightShoulder, 1});
    EXPECT_EQ(bench.car.CurrentGear(), 1);
}

TEST(PlayerInput, OnlyAFingerThatLandsOnFreeScreenSwingsTheCamera) {
    RigBench bench({.touch = true});
    bench.Bind();
    const Vec2 nitrous = bench.Hold(0, "Nitrous");
    // A finger that landed on a button belongs to it, so its movement must not turn the camera.
    bench.Finger(0, PointerPhase::Move, nitrous + Vec2(9, 0));
    EXPECT_FALSE(bench.Input().ManualCameraRotation());

    bench.Finger(1, PointerPhase::Down, {600, 400});
    bench.Finger(2, PointerPhase::Down, {700, 400});
    bench.Finger(2, PointerPhase::Move, {705, 400});
    // Finger 1 landed first and leads, so the 5 units that finger 2 moved do not count.
    EXPECT_EQ(bench.Input().ViewDelta(), Vec2(0));
    bench.Finger(1, PointerPhase::Move, {610, 403});
    EXPECT_EQ(bench.Input().ViewDelta(), Vec2(10, 3));

    bench.Finger(1, PointerPhase::Up, {610, 403});
    bench.Finger(2, PointerPhase::Move, {709, 400});
    // Measured from the last place of finger 2, 705, and not from where it landed: 709 - 705 = 4.
    // Counting from 700 would make the camera jump.
    EXPECT_EQ(bench.Input().ViewDelta(), Vec2(4, 0)) << "the other free finger takes over";
    bench.Finger(2, PointerPhase::Up, {709, 400});
    EXPECT_FALSE(bench.Input().ManualCameraRotation());
}

}  // namespace
