/*
 * Checks a car's lamps from the outside: the tests set the driver's pedals, the gear or a lighting
 * command, let the simulation run, then read lamp state, lens material, colour block and glow
 * object. LitStrip supplies the car and its CarLighting, and can log the events that component
 * raises. Lamp state and event log are compared separately because they differ: blinking changes
 * the lamps without adding events. The last test builds a bare CarLighting with no car around it.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_strip.h"
#include "vehicle/car_template.h"
#include "vehicle/lights/car_lighting.h"

using namespace engine;
using namespace Vantor;
using testing::ElementsAre;
using testing::Pair;

namespace {

using Switched = std::pair<CarLightType, bool>;

// The lighting reference is bound once the base has built the car and before the constructor body
// runs, so the car's own object must already carry a CarLighting by then. The Step() in the body
// follows, and tests start with one step behind them.
struct LitStrip : TestStrip {
    LitStrip() : TestStrip("fiastro") { Step(); }

    CarLighting& lighting = *car.Object().Get<CarLighting>();
    std::vector<Switched> events;
    // Passed to Subscribe with the handler. Members are destroyed in reverse order, so it goes
    // before the events vector that the handler writes to.
    Tracked listener;

    LightObject& Lamp(std::string_view node) { return *car.Object().Find(node)->Get<LightObject>(); }
    bool Lit(std::string_view node) { return Lamp(node).LightIsOn(); }
    // Logs only what happens after the call, so tests call it before their first command. The
    // handler captures this, so the strip must stay where it was built.
    void Record() {
        lighting.OnSetActiveLight.Subscribe(&listener,
                                            [this](CarLightType type, bool on) { events.emplace_back(type, on); });
    }
};

TEST(CarLights, BrakeAndReverseLampsFollowTheCarAndFadeInAndOut) {
    LitStrip strip;
    LightObject& brake = strip.Lamp("Lamp_Brake_L");
    EXPECT_FALSE(brake.LightIsOn());
    EXPECT_EQ(brake.MaterialBlock(), (Color{0, 0, 0, 1}));
    EXPECT_EQ(brake.Renderer->materials[0], brake.OnLightMaterial) << "a soft lamp keeps its lit lens";

    // The lamp counts as on before it looks lit. The colour block climbs first, and the glow
    // object joins only later, within the next 0.2 s.
    strip.driver.brake = 1;
    strip.Step(2);
    EXPECT_TRUE(brake.LightIsOn() && strip.Lit("Lamp_Brake_R"));
    EXPECT_LT(brake.MaterialBlock().r, brake.Intensity) << "still warming up";
    EXPECT_FALSE(brake.LightGO->IsActive());
    strip.Advance(0.2f);
    // All four channels end at 2, alpha included, whereas a dark lamp rests at black with alpha 1.
    EXPECT_EQ(brake.MaterialBlock(), (Color{2, 2, 2, 2}));
    EXPECT_TRUE(brake.LightGO->IsActive());

    strip.driver.brake = 0;
    strip.Step(2);
    EXPECT_FALSE(brake.LightIsOn());
    EXPECT_FALSE(brake.LightGO->IsActive()) << "the glow goes at once";
    EXPECT_GT(brake.MaterialBlock().r, 0) << "the filament cools down";
    // Cooling gets 0.6 s against 0.2 s for warming up, and must end at exactly the resting colour
    // rather than close to it.
    strip.Advance(0.6f);
    EXPECT_EQ(brake.MaterialBlock(), (Color{0, 0, 0, 1}));

    // No step runs between the gear change and the check, so the reverse lamps must switch within
    // the SetCurrentGear call itself.
    strip.car.SetCurrentGear(-1);
    EXPECT_TRUE(strip.Lit("Lamp_Reverse_L") && strip.Lit("Lamp_Reverse_R"));
    strip.car.SetCurrentGear(1);
    EXPECT_FALSE(strip.Lit("Lamp_Reverse_L") || strip.Lit("Lamp_Reverse_R"));
    EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
}

TEST(CarLights, TurnSignalsBlinkUntilPressedAgainAndHazardsTakeOver) {
    LitStrip strip;
    strip.Record();
    LightObject& front = strip.Lamp("Lamp_Turn_FL");
    // Taken while the lamp is still off, so that the dark half of the blink can be compared with
    // the original lens.
    const SharedMaterial unlit = front.Renderer->materials[0];

    strip.lighting.TurnsEnable(TurnsStates::Left);
    EXPECT_TRUE(front.LightIsOn() && strip.Lit("Lamp_Turn_RL"));
    EXPECT_EQ(front.Renderer->materials[0], front.OnLightMaterial) << "an LED swaps its lens at once";
    EXPECT_FALSE(strip.Lit("Lamp_Turn_FR"));
    // The checks fall at 0.55 s (dark) and 1.05 s (lit again), which fits a change every 0.5 s
    // with a small margin after each.
    strip.Advance(0.55f);
    EXPECT_FALSE(front.LightIsOn());
    EXPECT_EQ(front.Renderer->materials[0], unlit);
    strip.Advance(0.5f);
    EXPECT_TRUE(front.LightIsOn());

    // Hazards replace the left signal without it being cancelled first, and light both sides at
    // once. 0.55 s later they go dark together, so the two sides share one rhythm.
    strip.lighting.TurnsEnable(TurnsStates::Alarm);
    EXPECT_EQ(strip.lighting.CurrentTurnsState(), TurnsStates::Alarm);
    EXPECT_TRUE(front.LightIsOn() && strip.Lit("Lamp_Turn_FR") && strip.Lit("Lamp_Turn_RR"));
    strip.Advance(0.55f);
    EXPECT_FALSE(front.LightIsOn() || strip.Lit("Lamp_Turn_FR"));

    // Repeating the active state switches it off: the second Alarm ends the hazards, the first
    // Right starts that signal and the second Right ends it.
    strip.lighting.TurnsEnable(TurnsStates::Alarm);
    strip.lighting.TurnsEnable(TurnsStates::Right);
    strip.lighting.TurnsEnable(TurnsStates::Right);
    EXPECT_EQ(strip.lighting.CurrentTurnsState(), TurnsStates::Off);
    // Longer than two half periods, so a blink that had survived the switch-off would have had
    // time to show.
    strip.Advance(1.2f);
    EXPECT_FALSE(front.LightIsOn() || strip.Lit("Lamp_Turn_FR"));
    // Events follow commands, not blinks. Going from Left straight to Alarm gives no "left off"
    // event, so the list runs from left on to alarm on.
    EXPECT_THAT(strip.events, ElementsAre(Pair(CarLightType::TurnLeft, true), Pair(CarLightType::Alarm, true),
                                          Pair(CarLightType::Alarm, false), Pair(CarLightType::TurnRight, true),
                                          Pair(CarLightType::TurnRight, false)));
}

TEST(CarLights, ABrokenLampStaysDarkUntilTheCarIsRepaired) {
    LitStrip strip;
    LightObject& broken = strip.Lamp("Lamp_Brake_L");
    // Attached before Kill(), because the test reads the broken and lit states back from this
    // animator's flags.
    auto& animator = broken.Object().Add<Animator>();
    broken.LightsAnimator = animator;
    broken.Kill();
    EXPECT_TRUE(animator.GetBool("IsBroken"));

    strip.driver.brake = 1;
    strip.Advance(0.3f);
    EXPECT_FALSE(broken.LightIsOn());
    EXPECT_FALSE(broken.LightGO->IsActive());
    EXPECT_EQ(broken.MaterialBlock(), (Color{0, 0, 0, 1}));
    EXPECT_FALSE(animator.GetBool("LightIsOn"));
    // The right lamp answers the same pedal, which proves that the brake command was given and
    // that only the killed lamp ignored it.
    EXPECT_TRUE(strip.Lit("Lamp_Brake_R"));

    broken.RestoreObject();
    EXPECT_FALSE(animator.GetBool("IsBroken"));
    // The pedal is released for a step and pressed again, so the repaired lamp gets a fresh change
    // from off to on.
    strip.driver.brake = 0;
    strip.Step();
    strip.driver.brake = 1;
    strip.Advance(0.3f);
    EXPECT_TRUE(broken.LightIsOn());
    EXPECT_TRUE(animator.GetBool("LightIsOn"));
    EXPECT_EQ(broken.MaterialBlock(), (Color{2, 2, 2, 2}));
}

TEST(CarLights, HeadLightsToggleAndAChainedLightingRepeatsEveryCommand) {
    LitStrip strip;
    strip.Record();
    SceneObject& towed = LoadCarTemplate(strip.Service<Assets>(), "data/cars/marlow.json")(strip.Scene());
    // Moved 8 units back before it is activated, so it is clear of the first car when it joins the
    // scene.
    towed.SetPosition({0, 0, -8});
    towed.SetActive(true);
    strip.Step();
    CarLighting& chained = *towed.Get<CarLighting>();
    strip.lighting.SetAdditionalLighting(&chained);
    const auto headLamps = [&](SceneObject& car) { return car.Find("Lamp_Main_L")->Get<LightObject>()->LightIsOn(); };

    strip.lighting.SwitchMainLights();
    EXPECT_TRUE(headLamps(strip.car.Object()) && headLamps(towed));
    // The chained lighting receives the commands given to the first one. A turn lamp set through
    // SetLights also shows up there as a turn state, not just as a lit lamp.
    strip.lighting.SetLights(CarLightType::TurnRight, true);
    strip.lighting.SetLights(CarLightType::Brake, true);
    EXPECT_EQ(chained.CurrentTurnsState(), TurnsStates::Right);
    EXPECT_TRUE(towed.Find("Lamp_Brake_R")->Get<LightObject>()->LightIsOn());

    strip.lighting.SwithOffAllLights();
    EXPECT_FALSE(headLamps(strip.car.Object()) || headLamps(towed));
    EXPECT_EQ(chained.CurrentTurnsState(), TurnsStates::Off);
    EXPECT_FALSE(towed.Find("Lamp_Turn_FR")->Get<LightObject>()->LightIsOn());
    // Three commands that switched lights on are listed and nothing for the switch-off, so
    // SwithOffAllLights darkens both cars without raising events on this component.
    EXPECT_THAT(strip.events, ElementsAre(Pair(CarLightType::Main, true), Pair(CarLightType::TurnRight, true),
                                          Pair(CarLightType::Brake, true)));

    // After unlinking, the first car's switch must no longer reach the towed one, whose head lamps
    // were left dark by the step above.
    strip.lighting.SetAdditionalLighting(nullptr);
    strip.lighting.SwitchMainLights();
    EXPECT_FALSE(headLamps(towed));
}

TEST(CarLights, WithoutHeadLightsTheSwitchDoesNothing) {
    TestApp app;
    auto& lighting = app.Scene().AddChild("Lampless").Add<CarLighting>();
    // Set before the first step. With no time between changes, a blinker that looped until its
    // time was used up would never leave the frame.
    lighting.TurnsSwitchHalfRepeatTime = 0;
    app.Step();
    int events = 0;
    lighting.OnSetActiveLight.Subscribe(&lighting, [&](CarLightType, bool) { ++events; });
    lighting.SwitchMainLights();
    EXPECT_FALSE(lighting.MainLightsIsOn());
    EXPECT_EQ(events, 0);
    lighting.TurnsEnable(TurnsStates::Alarm);
    // The single event comes from the Alarm command. The changes during these three steps add
    // none.
    app.Step(3);
    EXPECT_EQ(events, 1) << "a blinker of no period waits a frame at each change";
}

}  // namespace
