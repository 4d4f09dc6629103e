/*
 * Tests the on-screen controls of a touch device: pedals, steering, nitrous, the gear button and
 * the sliding panel. Phone stores a control scheme and an open panel in the preferences and then
 * binds the rig, so a test starts with its controls ready. Fingers with different ids are pressed,
 * moved and lifted, and the results are read from the input, the preferences or the layout.
 */
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "race/rig/rig_bench.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The values are the indices stored in the preferences, and their order is the order in which the
// controls button cycles.
enum Scheme { Buttons, Wheel, Tilt };

struct Phone : RigBench {
    explicit Phone(int scheme = Buttons, GameSetup gameSetup = {.touch = true}) : RigBench(std::move(gameSetup)) {
        // Both preferences must be written before Bind(), which sets up the controls from them.
        Prefs().SetInt("MobileControlsIndex", scheme);
        Prefs().SetInt("ButtonsPanelIsOpen", 1);
        Bind();
    }
};

TEST(TouchControls, GearAndNitrousWorkAtTheSameTime) {
    Phone phone;
    const Vec2 nitrous = phone.Hold(1, "Nitrous");
    phone.Tap("NextGear");
    EXPECT_EQ(phone.car.CurrentGear(), 1);
    EXPECT_TRUE(phone.car.InBoost());
    phone.Finger(1, PointerPhase::Move, nitrous + Vec2(400, 300));
    EXPECT_FALSE(phone.Input().Boost()) << "sliding off lets go";
}

TEST(TouchControls, SchemesCycleAreRememberedAndLetGoOfWhatTheyHeld) {
    const struct {
        int stored, next;
        const char* name;
    } cases[] = {
        {Buttons, Wheel, "Controls: wheel"}, {Wheel, Tilt, "Controls: tilt"}, {Tilt, Buttons, "Controls: buttons"}};
    for (const auto& c : cases) {
        Phone phone(c.stored);
        phone.Hold(1, "gas");
        phone.Hold(2, "brake");
        EXPECT_EQ(phone.Input().Acceleration() + phone.Input().BrakeReverse(), 2);
        phone.Tap("Tray/controls");
        // Fingers 1 and 2 are still on the screen, so the change of scheme itself must release
        // both pedals.
        EXPECT_EQ(phone.Input().Acceleration() + phone.Input().BrakeReverse(), 0);
        EXPECT_EQ(phone.Prefs().GetInt("MobileControlsIndex"), c.next);
        EXPECT_EQ(phone.TextOf("SchemeName"), c.name);
        EXPECT_EQ(phone.Service<engine::Input>().accelerometerEnabled, c.next == Tilt);
    }

    // An index outside the three schemes shows no gas pedal, and one tap on the button leads back
    // to a scheme that has it.
    Phone phone(7);
    EXPECT_FALSE(phone.IsShown("gas"));
    phone.Tap("Tray/controls");
    EXPECT_TRUE(phone.IsShown("gas"));
}

TEST(TouchControls, ButtonsSteerGradually) {
    Phone phone;
    const Vec2 left = phone.Hold(0, "chevron_left");
    // The first touch steers by a sixth of the full lock. After sliding to the other button
    // without lifting, the finger reaches full lock within 0.3 s.
    EXPECT_NEAR(phone.Input().Horizontal(), -1.0f / 6, 1e-4f);
    phone.Finger(0, PointerPhase::Move, phone.Reach(phone.GetWidget("chevron_right")));
    phone.Advance(0.3f);
    EXPECT_EQ(phone.Input().Horizontal(), 1);
    // The finger is lifted away from the button it was holding, and that must still release the
    // steering.
    phone.Finger(0, PointerPhase::Up, left);
    EXPECT_EQ(phone.Input().TargetHorizontal, 0);
}

TEST(TouchControls, TheWheelFollowsTheNearestFingerAndReturns) {
    Phone phone(Wheel);
    const Vec2 hub = phone.GetWidget("SteerWheel").ScreenRect().Center();
    phone.Hold(0, "gas");
    phone.Finger(1, PointerPhase::Down, hub + Vec2(0, 80));
    // A quarter turn around the hub gives half of the steering. The finger on the gas, farther
    // from the wheel, must not turn it.
    phone.Finger(1, PointerPhase::Move, hub + Vec2(80, 0));
    phone.Step();
    EXPECT_NEAR(phone.Input().TargetHorizontal, 0.5f, 0.01f);
    phone.Finger(1, PointerPhase::Up, hub + Vec2(80, 0));
    phone.Advance(0.3f);
    EXPECT_EQ(phone.Input().TargetHorizontal, 0);
}

TEST(TouchControls, TiltSteersBeyondItsDeadZone) {
    Phone phone(Tilt);
    // The expected values fit a dead zone of 5 degrees and full steering at 50: (27.5 - 5) / 45 =
    // 0.5 and (14 - 5) / 45 = 0.2. Beyond that it is clamped, so -80 gives -1.
    for (const auto& [degrees, steering] : {std::pair{4.0f, 0.0f}, {27.5f, 0.5f}, {-14.0f, -0.2f}, {-80.0f, -1.0f}}) {
        phone.Send(AccelerometerEvent{{degrees / 90, 0, 0}});
        EXPECT_NEAR(phone.Input().TargetHorizontal, steering, 1e-4f) << degrees;
    }
}

TEST(TouchControls, TheGearButtonPulsesAtTheLimiterAndSettles) {
    Phone phone;
    phone.Launch();
    const SceneObject& button = phone.GetWidget("NextGear").Object();
    ASSERT_TRUE(phone.StepUntil([&] { return button.LocalScale().x > 1.1f; }));
    phone.Advance(3);
    EXPECT_EQ(button.LocalScale().x, 1);
    // The engine is left in first gear for three more seconds, yet the pulse must start once and
    // not again.
    EXPECT_EQ(phone.log.Count("ПУЛЬС: StartGearButtonPulse()"), 1);
}

TEST(TouchControls, ThePanelSlidesAndRemembers) {
    Phone phone;
    phone.Tap("Tray/camera");
    EXPECT_EQ(phone.Camera().ActivePresetIndex(), 1);
    EXPECT_FALSE(phone.IsShown("restart")) << "for developers only";
    // Phone starts with the panel open, so closing it comes first.
    for (const bool open : {false, true}) {
        phone.Tap(open ? "OpenPanel" : "ClosePanel");
        phone.Advance(0.5f);
        EXPECT_EQ(phone.Prefs().GetInt("ButtonsPanelIsOpen"), open);
        // A closed panel has moved the button's lower edge to 720 or beyond, outside the screen.
        EXPECT_EQ(phone.GetWidget("Tray/camera").ScreenRect().min.y < 720, open);
        EXPECT_THAT(phone.LayoutProblems(), IsEmpty());
    }
}

TEST(TouchControls, FitEveryScreenInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        for (const int width : {960, 1600}) {
            Phone phone(Buttons, {.language = language, .size = {width, 720}, .touch = true});
            for (int scheme = 0; scheme < 3; ++scheme) {
                EXPECT_THAT(phone.LayoutProblems(), IsEmpty()) << language << width;
                // Tapping after the check moves on to the next scheme, so three rounds see all of
                // them.
                phone.Tap("Tray/controls");
            }
        }
    }
}

}  // namespace
