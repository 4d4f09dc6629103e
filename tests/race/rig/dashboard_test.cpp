/*
 * Checks what the dashboard shows against the state of the car it is bound to. The tests bind a
 * RigBench, change the car or its input, let frames pass and then read label texts, image colours
 * and fill amounts. One test needs no rig and goes through the car data files instead, since the
 * dial's scale is the same for all cars. Fitted equipment and the unit of speed are set before a
 * Bind() whose result is then checked.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "race/rig/rig_bench.h"
#include "vehicle/car_data.h"
#include "vehicle/settings.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace {

Color ColorOf(RigBench& bench, std::string_view widget) {
    return bench.GetWidget(widget).Object().Get<Image>()->color;
}

TEST(Dashboard, ShowsNeutralDuringAShift) {
    RigBench bench;
    bench.Bind();
    const std::pair<Key, const char*> shifts[] = {
        {Key::LeftCtrl, "R"}, {Key::LeftShift, "N"}, {Key::LeftShift, "1"}, {Key::LeftShift, "2"}};
    for (const auto& [key, shown] : shifts) {
        bench.Press(key);
        // Read straight after the key, before any time passes, so the dial must drop to N at once.
        // Half a second later it shows the gear that was chosen.
        EXPECT_EQ(bench.TextOf("Dial/Gear"), "N");
        bench.Advance(0.5f);
        EXPECT_EQ(bench.TextOf("Dial/Gear"), shown);
    }
}

TEST(Dashboard, TheNeedleReadsTrueAndTurnsAmberThenRed) {
    RigBench bench;
    bench.Bind();
    const CarStateUI& dashboard = bench.Dashboard();
    bench.Advance(1);
    const Vec3 tip = dashboard.ArrowRotateTransform->LocalRotation() * UpAxis;
    // atan2 with x first gives the clockwise angle from straight up. The scale starts at -135
    // degrees and sweeps 270 over 8000 rpm, so 4000 rpm points straight up.
    EXPECT_NEAR(std::atan2(tip.x, tip.y) * RadiansToDegrees, -135 + 270 * bench.car.EngineRPM() / 8000, 0.1f);

    bench.car.SetCurrentGear(2);
    bench.Input().SetAcceleration(1);
    // The thresholds must rise, because a single run of the engine passes them in turn. The last
    // one lies just under the cut-off of 6800.
    const std::pair<float, Color> bands[] = {
        {5200, dashboard.LowRpmColor}, {6400, dashboard.MediumRpmColor}, {6750, dashboard.HighRpmColor}};
    for (const auto& [rpm, color] : bands) {
        ASSERT_TRUE(bench.StepUntil([&] { return bench.car.EngineRPM() > rpm; }));
        EXPECT_NEAR(ColorOf(bench, "needle").b, color.b, 0.01f) << rpm;
        EXPECT_NEAR(dashboard.CurrentGearText->color.g, color.g, 0.01f) << rpm;
        EXPECT_NEAR(std::stof(bench.TextOf("Dial/Speed")), bench.car.CurrentSpeed() * 3.6f, 2);
    }
}

TEST(Dashboard, ReadsInTheUnitOfTheSettings) {
    const struct {
        Vantor::MeasurementSystem system;
        const char* unit;
        // 10 m/s reads as 36 in kmh and about 22 in mph.
        float perMetreASecond;
    } cases[] = {{Vantor::MeasurementSystem::KM, "kmh", 3.6f}, {Vantor::MeasurementSystem::Mile, "mph", 2.236936f}};
    for (const auto& c : cases) {
        RigBench bench;
        Vantor::B::GameSettings(bench.World()).EnumMeasurementSystem = c.system;
        bench.Bind();
        bench.Launch();
        bench.Advance(3);
        EXPECT_EQ(bench.TextOf("Dial/Units"), c.unit);
        // Near standstill both units would read almost the same, so the car has to be moving for
        // the next check to tell them apart.
        EXPECT_GT(bench.car.CurrentSpeed(), 10);
        EXPECT_NEAR(std::stof(bench.TextOf("Dial/Speed")), bench.car.CurrentSpeed() * c.perMetreASecond, 1.5f)
            << c.unit;
    }
}

TEST(Dashboard, ItsPaintedScaleSuitsEveryCar) {
    TestApp app;
    for (const std::string& file : app.Service<Assets>().List("data/cars")) {
        if (!file.ends_with(".json")) continue;
        const Vantor::EngineConfig engine = Vantor::ReadCarData(app.Service<Assets>(), file).engine;
        // The needle turns over a fixed range, so a car with another maximum would be misread on
        // the same dial.
        EXPECT_EQ(engine.MaxRPM, Vantor::EngineConfig().MaxRPM) << file;
        EXPECT_EQ(engine.CutOffRPM, 6800) << file;
    }
}

TEST(Dashboard, ShowsTurboAndNitrousOnlyInACarThatHasThem) {
    RigBench bench({.touch = true});
    bench.Bind();
    bench.Hold(0, "Nitrous");
    // BoostAmount counts seconds of nitrous here: holding the button for half of it leaves the
    // gauge half full.
    bench.Advance(bench.car.Engine.BoostAmount / 2);
    EXPECT_NEAR(bench.Dashboard().BoostFillImage->fillAmount, 0.5f, 0.05f);
    for (const bool fitted : {false, true}) {
        bench.car.Engine.EnableTurbo = bench.car.Engine.EnableBoost = fitted;
        // The gauges are shown or hidden on binding, so the car is bound again after each change
        // of equipment.
        bench.Bind();
        for (const char* part : {"TurboGauge", "NitrousGauge", "Nitrous"})
            EXPECT_EQ(bench.IsShown(part), fitted) << part;
    }
}

TEST(Dashboard, TintsEachWheelByItsHealth) {
    RigBench bench;
    bench.Bind();
    // The second binding must not add another set of wheel images; the count below stays at 6.
    bench.Bind();
    const CarStateUI& dashboard = bench.Dashboard();
    // A copy, because the dashboard is destroyed before the last check needs the colour.
    const Color FullHP = dashboard.FullHPPartColor;
    EXPECT_EQ(dashboard.WheelImageParent->GetAllInChildren<Image>(Search::IncludeInactive).size(), 6u);
    // Half the health gives the midpoint between the low and high colours. Wheel 2 takes far more
    // damage than it has health and gets the colour of a dead part, not the low end of the blend.
    bench.car.Wheels[1]->SetDamage(bench.car.Wheels[1]->Health / 2);
    bench.car.Wheels[2]->SetDamage(1e6f);
    EXPECT_EQ(ColorOf(bench, "wheel_0"), dashboard.FullHPPartColor);
    EXPECT_EQ(ColorOf(bench, "wheel_1"), Lerp(dashboard.LowHPPartColor, dashboard.HightHPPartColor, 0.5f));
    EXPECT_EQ(ColorOf(bench, "wheel_2"), dashboard.DeadPartColor);

    // Its images outlive it here; a wheel hurt afterwards must not reach the destroyed dashboard.
    bench.Dashboard().Destroy();
    bench.Step();
    bench.car.Wheels[0]->SetDamage(bench.car.Wheels[0]->Health / 2);
    EXPECT_EQ(ColorOf(bench, "wheel_0"), FullHP);
}

TEST(Dashboard, AWarningLampFadesAfterItsCause) {
    RigBench bench;
    bench.Bind();
    // A reference, so both checks read the icon's current value.
    const float& alpha = bench.Dashboard().HandbrakeIcon->color.a;
    EXPECT_EQ(alpha, 0);
    bench.Input().SetHandBrake(true);
    bench.Step();
    bench.Input().SetHandBrake(false);
    // Three steps after the release the lamp is still at half strength instead of going out with
    // its cause.
    bench.Step(3);
    EXPECT_NEAR(alpha, 0.5f, 0.01f);
}

}  // namespace
