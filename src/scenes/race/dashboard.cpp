/*
 * Builds the race instruments as pictures and texts around one dial, and wires them to a
 * CarStateUI. AddDashboard creates that component first; each helper then adds its parts to the
 * dial and stores their references, colours and ranges in it. The scale constants tie the fills
 * and the needle to what the pictures show, so they must change together with the artwork.
 */
#include "scenes/race/dashboard.h"

#include "race/rig/car_state_ui.h"
#include "scenes/theme/theme.h"
#include "vehicle/car/car_config.h"

using namespace engine;
using namespace theme;

namespace {

constexpr float DialSize = 256;
constexpr float SmallDialSize = 76;
// The turbo gauge reaches farthest: its centre is about 134 left of the dial's centre and its
// radius is 38, 172 in all. Less the dial's own radius of 128, that is about 44.
constexpr float SmallDialsOverhang = 46;  // beyond the tachometer's left edge

// The scales as the pictures have them, in degrees clockwise from the top.
constexpr float RpmScaleStart = -135;
// From -135 the scale runs to 135, so half of it, 4000 rpm, points straight up.
constexpr float RpmScaleSweep = 270;
constexpr float RpmScaleEnd = 8000;  // rpm
// The arc runs from 143 to 217 degrees, centred on 180, the bottom of the dial.
constexpr float NitrousScaleStart = 143;
constexpr float NitrousScaleSweep = 74;

// The picture's name also names the object, unless the box brings a name of its own as the nitrous
// track does.
Image& Part(Parent parent, const std::string& picture, const Box& box = {}, Color color = White) {
    Image& image = Illustration(parent, "images/dashboard/" + picture + ".svg", WithDefaults(box, {.name = picture}));
    image.color = color;
    return image;
}

// The picture holds the whole arc and a radial fill uncovers part of it, so start and sweep must
// match the arc as drawn.
Image& Arc(Parent dial, const std::string& picture, float start, float sweep) {
    Image& arc = Part(dial, picture);
    arc.fillMethod = FillMethod::Radial;
    arc.radialStart = start;
    arc.radialSweep = sweep;
    return arc;
}

// On the tachometer's rim, that many degrees clockwise from the top.
Box SmallDial(std::string name, float degrees) {
    const float radians = degrees * DegreesToRadians;
    // Centre to centre: (256 + 76) / 2 + 2 = 168, which leaves a gap of 2 between the rims. At -53
    // degrees the offset is about (-134, 101), up and to the left.
    const float distance = (DialSize + SmallDialSize) / 2 + 2;
    return {.name = std::move(name),
            .size = Vec2(SmallDialSize),
            .offset = Vec2(std::sin(radians), std::cos(radians)) * distance};
}

// The needle, the gear and its ring are white while the revs build, amber to get ready and red to shift.
void AddTachometer(SceneObject& dial, CarStateUI& state) {
    state.LowRpmColor = Paper;
    state.MediumRpmColor = Color::FromBytes(255, 208, 64);
    state.HighRpmColor = Color::FromBytes(255, 48, 40);
    state.ChangeColorSpeed = 25;  // in first gear the red lasts only a moment

    // The share of the drawn scale that this engine can use: 6000 rpm would give 0.75. Above 8000
    // rpm it would exceed 1 and run off the scale.
    const float reach = Vantor::EngineConfig().MaxRPM / RpmScaleEnd;
    Part(dial, "tachometer_face");
    state.FillTachometrImage = Arc(dial, "tachometer_arc", RpmScaleStart, RpmScaleSweep);
    state.MaxRpmFill = reach;
    state.ArrowImage = Part(dial, "needle", {}, state.LowRpmColor);
    state.ArrowRotateTransform = state.ArrowImage->Object();
    state.ZeroRpmArrowAngle = -RpmScaleStart;
    // Negated because the needle's angles grow against the clock while the scale grows with it.
    // With a reach of 0.75 the needle goes from 135 at rest to -67.5.
    state.MaxRpmArrowAnle = -(RpmScaleStart + RpmScaleSweep * reach);

    state.GearCircleImage = Part(dial, "gear_ring", {}, state.LowRpmColor);
    state.CurrentGearText = Text(dial, Plain(CarStateUI::NeutralGear),
                                 Figure.With(&TextFormat::fontSize, 58.0f).Centered().Colored(state.LowRpmColor),
                                 {.name = "Gear", .offset = {-2, 0}});
}

void AddSpeed(SceneObject& dial, CarStateUI& state) {
    state.UpdateSpeedTime = 0.05f;
    state.CurrentSpeedText = Text(dial, Plain("0"), Figure.With(&TextFormat::fontSize, 42.0f).Centered(),
                                  {.name = "Speed", .offset = {-2, -69}});
    state.MeasurementUnits =
        Text(dial, "", Caption.With(&TextFormat::fontSize, 16.0f).Centered(), {.name = "Units", .offset = {0, -94}});
}

void AddNitrousGauge(SceneObject& dial, CarStateUI& state) {
    SceneObject& gauge = Area(dial, {.name = "NitrousGauge", .flex = Fill});
    // The same arc, faint, lies under the fill to show how much a full charge would be.
    Part(gauge, "nitrous_arc", {.name = "Track"}, White.WithAlpha(0.2f));
    state.BoostFillImage = Arc(gauge, "nitrous_arc", NitrousScaleStart, NitrousScaleSweep);
    state.BoostStateGO = gauge;
}

void AddTurboGauge(SceneObject& dial, CarStateUI& state) {
    SceneObject& gauge = Area(dial, SmallDial("TurboGauge", -53));
    Part(gauge, "turbo_face");
    state.TurboArrowTransform = Part(gauge, "turbo_needle").Object();
    state.TurboStateGO = gauge;
}

void AddHealth(SceneObject& dial, CarStateUI& state) {
    SceneObject& gauge = Part(dial, "health_face", SmallDial("Health", -25)).Object();
    state.EngineImage = Part(gauge, "engine", {.size = Vec2(18), .offset = {0, 12}});
    state.WheelImageParent = gauge;
    // A factory and not a picture: each call makes one more hidden wheel under the given parent,
    // so the number of wheels need not be known here.
    state.WheelImageRef = [](SceneObject& parent) -> SceneObject& {
        return Part(parent, "wheel", {.size = Vec2(15), .hidden = true}).Object();
    };
    state.MaxLocalDistanceBetweenWheels = 26;
    state.FullHPPartColor = Muted;
    state.HightHPPartColor = BrightAccent;
    state.LowHPPartColor = Bad;
    state.DeadPartColor = Steel;
}

void AddWarnings(SceneObject& dial, CarStateUI& state) {
    SceneObject& row = Row(dial, {.name = "Warnings", .offset = {0, 55}, .gap = SmallGap});
    const Box lamp{.size = Vec2(20)};
    state.ABSIcon = Part(row, "abs", lamp, BrightAccent);
    state.HandbrakeIcon = Part(row, "handbrake", lamp, Bad);
    state.TCSIcon = Part(row, "tcs", lamp, BrightAccent);
}

}  // namespace

CarStateUI& AddDashboard(SceneObject& rig, float clearance) {
    SceneObject& canvas = ScreenCanvas(rig, "Dashboard");
    auto& state = canvas.Add<CarStateUI>();
    // The larger of the two and not their sum, since room for a button also serves the small
    // dials. A clearance of 0 still leaves 46 plus the gap.
    const Vec2 margin(Gap + std::max(clearance, SmallDialsOverhang), Gap);
    SceneObject& dial = Area(canvas, {.name = "Dial", .size = Vec2(DialSize), .pin = BottomLeft, .margin = margin});
    AddTachometer(dial, state);
    AddSpeed(dial, state);
    AddNitrousGauge(dial, state);
    AddTurboGauge(dial, state);
    AddHealth(dial, state);
    AddWarnings(dial, state);
    return state;
}
