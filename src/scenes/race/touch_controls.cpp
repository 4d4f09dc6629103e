/*
 * Builds the touch canvas of the mobile rig and links its buttons to one MobileUI.
 * AddTouchControls creates that component first, because the later steps all store their buttons
 * in it. Schemes then adds three alternative sets of driving controls, each a hidden area with its
 * own component, listed in AllControls in the order they are built. Nitrous, the gears and the
 * sliding tray lie directly on the canvas, outside the schemes, so a change of scheme does not
 * hide them. The nitrous panel is returned for the dashboard to use.
 */
#include "scenes/race/touch_controls.h"

#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/text/translations.h"
#include "engine/ui/opacity_group.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/touch/accelerometer_controls.h"
#include "race/rig/touch/button_controls.h"
#include "race/rig/touch/button_custom.h"
#include "race/rig/touch/mobile_buttons_panel.h"
#include "race/rig/touch/mobile_ui.h"
#include "race/rig/touch/steer_wheel_controls.h"
#include "race/rig/touch/steer_wheel_ui.h"
#include "scenes/theme/theme.h"
#include "services/developer_mode.h"

using namespace engine;
using namespace theme;

namespace {

constexpr float Edge = 20;  // from a corner button to the screen's edges
// 184 - 20 = 164, so a button and its margin together fill exactly the strip that
// CornerButtonsWidth reserves.
constexpr float CornerButtonSize = CornerButtonsWidth - Edge;
constexpr float SmallButtonSize = 76;
constexpr float PedalSize = 104;
// 20 + 164 + LargeGap, just past the corner button. It is a height for PrevGear, which sits above
// that button, and a sideways distance for the handbrake, which sits beside it.
constexpr float BeyondCornerButton = Edge + CornerButtonSize + LargeGap;
constexpr float DrivingRow = 340;  // from the bottom edge, clear of the gear buttons and the dashboard

constexpr Surface Disc(Color top, Color bottom, Color edge) {
    return {.color = top, .fadeTo = bottom, .cornerRadius = Round, .borderWidth = 3, .borderColor = edge};
}

constexpr Surface GearFace = Disc(BrightAccent, Accent, White.WithAlpha(0.55f));
constexpr Surface NitrousFace = Disc(Info, Color::FromBytes(22, 83, 168), White.WithAlpha(0.55f));
constexpr Surface PlainFace = Disc(Glass.color, Glass.color, White.WithAlpha(0.3f));

// Its parent is pinned to the corner, so that the button itself swells about its middle.
SceneObject& CornerButton(SceneObject& place, const std::string& name, const Surface& face, const std::string& icon,
                          Color ink) {
    const Box box{.name = name, .flex = Fill, .gap = 0, .justify = Align::Center, .align = Align::Center};
    SceneObject& button = Paint(Column(place, box), face);
    Icon(button, icon, {.size = Vec2(80)}, ink);
    // The object's name doubles as the end of the caption's term: "NextGear" is looked up as
    // "Touch.NextGear". Renaming the button therefore needs a matching translation.
    Text(button, "Touch." + name, Action.Colored(ink));
    return button;
}

SceneObject& Corner(SceneObject& canvas, std::string name, Vec2 corner) {
    return Area(canvas, {.name = std::move(name), .size = Vec2(CornerButtonSize), .pin = corner, .margin = Vec2(Edge)});
}

SceneObject& RoundButton(SceneObject& parent, const std::string& icon, const Box& box) {
    SceneObject& button = Paint(Area(parent, WithDefaults(box, {.name = icon, .size = Vec2(PedalSize)})), PlainFace);
    // Read back from the finished widget, so the icon follows whatever size the box settled on: 52
    // for a pedal of 104, 38 for the small button of 76.
    Icon(button, icon, {.size = button.Get<Widget>()->size * 0.5f});
    return button;
}

void AddGearButtons(SceneObject& canvas, MobileUI& ui) {
    SceneObject& up = CornerButton(Corner(canvas, "Gears", BottomRight), "NextGear", GearFace, "gear_up", Ink);
    ui.NextGearBtn = up.Add<Button>();
    auto& pulse = up.Add<TweenAnimation>();
    pulse.toScale = 1.14f;
    pulse.settings = {.duration = 0.12f, .ease = Ease::InOutQuad, .passes = 4};

    const Box down{
        .name = "PrevGear", .size = Vec2(SmallButtonSize), .pin = BottomRight, .margin = {Edge, BeyondCornerButton}};
    ui.PrevGearBtn = RoundButton(canvas, "gear_down", down).Add<Button>();
}

// Builds the schemes. They share one nitrous button, which stays under the thumb whichever is chosen.
class Schemes {
public:
    Schemes(MobileUI& ui, ButtonCustom& nitrous, DrivingControls driving)
        : ui_(ui), nitrous_(nitrous), driving_(driving) {}

    void AddButtons() {
        // Begin returns a pair of references, so copying the pair into these names still leaves
        // them pointing at the real component and area.
        auto [scheme, controls] = Begin<ButtonControls>("Touch.Scheme.Buttons");
        scheme.LeftSteerBtn = Hold(controls, "chevron_left", BottomLeft, {Edge, DrivingRow});
        // One pedal's width and a gap further in than its neighbour, or 124 + Gap from the edge.
        // The brake is spaced from the gas pedal in the same way on the right.
        scheme.RightSteerBtn = Hold(controls, "chevron_right", BottomLeft, {Edge + PedalSize + Gap, DrivingRow});
    }

    void AddWheel() {
        auto [scheme, controls] = Begin<SteerWheelControls>("Touch.Scheme.Wheel");
        SceneObject& place = Area(controls, {.size = Vec2(220), .pin = BottomLeft, .margin = {Edge, DrivingRow}});
        const Image& wheel = Icon(place, "steering_wheel", {.name = "SteerWheel", .flex = Fill}, Paper.WithAlpha(0.8f));
        scheme.SteerWheelUI = wheel.Object().Add<SteerWheelUI>();
    }

    // Tilting needs no steering widget, so the pedals and the handbrake from Begin are all this
    // scheme has.
    void AddTilt() { Begin<AccelerometerControls>("Touch.Scheme.Tilt"); }

private:
    static ButtonCustom& Hold(SceneObject& parent, const std::string& icon, Vec2 corner, Vec2 margin) {
        return RoundButton(parent, icon, {.pin = corner, .margin = margin}).Add<ButtonCustom>();
    }

    // The scheme with its pedals and handbrake, and the area that holds its driving controls.
    template <class Scheme>
    std::pair<Scheme&, SceneObject&> Begin(std::string_view nameTerm) {
        // The translated term becomes the object's name. It is looked up once, while the rig is
        // built, in the language in force at that moment.
        const std::string name = ui_.Service<Translations>().Translate(nameTerm);
        SceneObject& root = Area(ui_, {.name = name, .flex = Fill, .hidden = true});
        // Hidden separately from the scheme's root. Showing the scheme therefore does not bring
        // out the pedals when the driving controls are meant to stay hidden.
        SceneObject& controls =
            Area(root, {.name = "Driving", .flex = Fill, .hidden = driving_ == DrivingControls::Hidden});
        auto& scheme = root.Add<Scheme>();
        scheme.AccelerationBtn = Hold(controls, "gas", BottomRight, {Edge, DrivingRow});
        scheme.BrakeReverseBtn = Hold(controls, "brake", BottomRight, {Edge + PedalSize + Gap, DrivingRow});
        scheme.HandBrakeBtn = Hold(controls, "handbrake", BottomRight, {BeyondCornerButton, Edge});
        // A reference to the shared button, which is not a child of this root and so stays visible
        // while the scheme is hidden.
        scheme.BoostBtn = nitrous_;
        ui_.AllControls.emplace_back(scheme);
        return {scheme, controls};
    }

    MobileUI& ui_;
    ButtonCustom& nitrous_;
    DrivingControls driving_;
};

void AddDeveloperButtons(SceneObject& grid, MobileUI& ui) {
    ui.RestartSceneBtn = IconButton(grid, "restart");
    ui.SetNextCarBtn = IconButton(grid, "next_car");
    ui.ResetCarBtn = IconButton(grid, "reset");
    ui.RestoreCarBtn = IconButton(grid, "repair");
    ui.ConnectTrailerBtn = IconButton(grid, "trailer");
}

// The tray hangs from the top edge above its handle, so that sliding up by its height leaves only the handle. Two to a
// row keep it clear of the race's top centre; where the pedals are shown, or with the developer's buttons, the tray
// must be lower to stay above them and the gear buttons, and takes three to a row.
void AddSlidingPanel(SceneObject& canvas, MobileUI& ui, DrivingControls driving) {
    // The two counts must match the buttons added to the grid below and in AddDeveloperButtons,
    // because the tray's height is worked out from them. A button added without raising its count
    // could start a row that the tray has no room for.
    constexpr int ButtonCount = 6;
    constexpr int DeveloperButtonCount = 5;
    constexpr float CaptionHeight = 26;
    const bool developer = ui.Service<DeveloperMode>().enabled;
    const int columns = developer || driving == DrivingControls::Shown ? TrayColumns + 1 : TrayColumns;
    // Division rounded up. Six buttons take (6 + 1) / 2 = 3 rows of two or (6 + 2) / 3 = 2 rows of
    // three; with the developer's five, (11 + 2) / 3 = 4 rows of three.
    const int rows = ((developer ? ButtonCount + DeveloperButtonCount : ButtonCount) + columns - 1) / columns;
    // Each row brings one SmallGap: those between the rows, and one more between the caption and
    // the grid. The last two are the padding at the top and bottom.
    const float trayHeight = static_cast<float>(rows) * (ThumbSize + SmallGap) + CaptionHeight + 2 * SmallGap;

    SceneObject& root = Column(
        canvas, {.name = "ButtonsPanel", .pin = TopRight, .margin = Vec2(Gap), .gap = SmallGap, .align = Align::End});
    SceneObject& tray = Panel(
        root, {.name = "Tray", .size = {TrayWidth(columns), trayHeight}, .gap = SmallGap, .padding = Vec2(SmallGap)});
    ui.CurrentControlText = Text(tray, "", Caption.Centered(), {.name = "SchemeName", .size = {0, CaptionHeight}});
    SceneObject& grid = Grid(tray, Vec2(ThumbSize), {.gap = SmallGap}, columns);
    ui.ChangeViewBtn = IconButton(grid, "camera");
    ui.SelectNextControl = IconButton(grid, "controls");
    ui.SwitchLightsBtn = IconButton(grid, "lights");
    // The hazard lights go between the turn signals in a row of three, and beside the lights in a row of two.
    if (columns == 2) ui.SwitchAlarmBtn = IconButton(grid, "hazard");
    ui.SwitchLeftTurnSignalBtn = IconButton(grid, "turn_left");
    if (columns != 2) ui.SwitchAlarmBtn = IconButton(grid, "hazard");
    ui.SwitchRightTurnSignalBtn = IconButton(grid, "turn_right");
    // Added last, so that the six usual buttons fill two whole rows of three and the developer's
    // begin on the third.
    if (developer) AddDeveloperButtons(grid, ui);

    auto& panel = root.Add<MobileButtonsPanel>();
    panel.Tray = tray.Add<OpacityGroup>();
    // Both handles are siblings of the tray, so the group on the tray does not cover them. One
    // starts shown and the other hidden, since they take turns in the same place.
    panel.OpenButton = IconButton(root, "chevron_down", {.name = "OpenPanel"});
    panel.CloseButton = IconButton(root, "chevron_up", {.name = "ClosePanel", .hidden = true});
    panel.OpenY = -Gap;
    // Raised by the tray and the gap beneath it, the handle's top comes to rest at -Gap, just
    // where the tray's top is when open.
    panel.CloseY = panel.OpenY + trayHeight + SmallGap;
}

}  // namespace

TouchControlParts AddTouchControls(SceneObject& rig, CarControllerInput& input, DrivingControls driving) {
    SceneObject& canvas = ScreenCanvas(rig, "TouchControls");
    auto& ui = canvas.Add<MobileUI>();
    ui.UserInput = input;

    // Placed on the canvas before the schemes, because each of them needs the finished button for
    // its BoostBtn.
    SceneObject& nitrousPanel = Corner(canvas, "NitrousPanel", BottomLeft);
    Schemes schemes(ui, CornerButton(nitrousPanel, "Nitrous", NitrousFace, "nitrous", White).Add<ButtonCustom>(),
                    driving);
    schemes.AddButtons();
    schemes.AddWheel();
    schemes.AddTilt();

    AddGearButtons(canvas, ui);
    AddSlidingPanel(canvas, ui, driving);
    ui.ExitFromCar = IconButton(canvas, "exit", {.pin = TopLeft, .margin = Vec2(Gap), .hidden = true});
    return {nitrousPanel};
}
