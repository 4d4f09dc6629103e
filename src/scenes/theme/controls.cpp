/*
 * Builds buttons, tabs, switches, sliders and input fields from painted rectangles. The caller's
 * box is first completed with WithDefaults, then the visible children are made, and an engine
 * component on the outer object is handed references to the ones it drives. Buttons and toggles
 * also pass through AddClickSound. Children are made from back to front, so the order of the calls
 * matters. Tabs find their group on the parent they are given, so the bar must exist first.
 */
#include "scenes/theme/controls.h"

#include "engine/audio/audio.h"
#include "engine/platform/device.h"

using namespace engine;

namespace theme {
namespace {

constexpr float BarWidth = 280;

constexpr Surface ButtonFace(Color top, Color bottom, Color edge) {
    return {.color = top, .fadeTo = bottom, .cornerRadius = 5, .slant = Slant, .borderWidth = 1, .borderColor = edge};
}

constexpr Surface PrimaryFace = ButtonFace(BrightAccent, Accent, White.WithAlpha(0.3f));
constexpr Surface SecondaryFace = ButtonFace(Steel, Graphite, White.WithAlpha(0.16f));
// The weights add up to 1, so the upper colour is Bad moved a tenth of the way towards Ink.
constexpr Surface DangerFace =
    ButtonFace(Bad * 0.9f + Ink * 0.1f, Color::FromBytes(140, 28, 26), White.WithAlpha(0.2f));
constexpr Surface TabFace{.color = White.WithAlpha(0.06f), .cornerRadius = 4, .slant = Slant};
constexpr Surface Groove{.color = White.WithAlpha(0.13f), .cornerRadius = Round};

// The text of the words replaces the usual name, but a name in the caller's own box still wins, as
// WithDefaults takes this one just for an empty name.
Box NamedAfter(const Words& words, Box usual) {
    if (!words.text.empty()) usual.name = words.text;
    return usual;
}

Button& TextButton(Parent parent, const Words& words, const Box& box, const Surface& face, const TextStyle& style) {
    const Box usual{
        .name = "Button", .size = {0, ThumbSize}, .padding = Vec2(LargeGap + Gap, 0), .justify = Align::Center};
    // The usual box has a padding, so chosen.padding holds a value below even if the caller gave
    // none. A box 280 wide gets side paddings of 18 instead of 36, which leaves 244 for the
    // content instead of 208.
    Box chosen = WithDefaults(box, NamedAfter(words, usual));
    // A button whose width is given needs only enough padding to clear its slanted sides.
    if (!box.padding && box.size.x > 0) chosen.padding->x = Gap + SmallGap;
    SceneObject& row = Paint(Row(parent, chosen), face);
    Text(row, words, style, {.name = "Label"});
    return Clickable(row);
}

Toggle& AddToggle(SceneObject& object) {
    auto& toggle = object.Add<Toggle>();
    AddClickSound(toggle);
    return toggle;
}

// Darkens a tab's label while the amber mark lies behind it.
class TabInk final : public Component {
public:
    TabInk(Toggle& tab, Label& label) : tab_(tab), label_(label) {}

    // Reads the state on every update instead of listening for a change, so the first state, which
    // Tab sets without notice, needs no extra call.
    void LateUpdate(float) override { label_->color = tab_->IsOn() ? Ink : Paper; }

private:
    Ref<Toggle> tab_;
    Ref<Label> label_;
};

// Builds one of the two pictures of a switch. The "On" one starts hidden, so a new switch looks
// off. The knob is 28 high in a track of 36, which leaves 4 above and below; the margin of 4 gives
// the same distance at the side it is pinned to.
SceneObject& SwitchState(Parent parent, bool on) {
    Surface face = Groove;
    if (on) face.color = Accent;
    Image& track = Shape(parent, face, {.name = on ? "On" : "Off", .flex = Fill, .hidden = on});
    Shape(track, {.color = on ? White : Muted, .cornerRadius = Round},
          {.name = "Knob", .size = Vec2(SmallIcon), .pin = on ? Right : Left, .margin = Vec2(4)});
    return track.Object();
}

// Takes the track's surface by value and changes just its colours, so the fill keeps the corners
// and slant of the track it lies on.
Widget& BarFill(Parent track, Surface surface, Color color) {
    surface.color = color * 0.75f + Ink * 0.25f;
    surface.fadeTo = color;
    surface.fadeAxis = AxisX;
    return WidgetOf(Shape(track, surface, {.name = "Fill", .flex = Fill}));
}

}  // namespace

void AddClickSound(Button& button) {
    Audio& audio = button.Service<Audio>();
    // The sound is looked up once, when the button is built, and the handler keeps the result.
    button.Feedback.Subscribe(&button, [&audio, click = audio.Sound(ClickSound)] { audio.PlayOneShot(click); });
}

Button& Clickable(SceneObject& object) {
    auto& button = object.Add<Button>();
    AddClickSound(button);
    return button;
}

Button& PrimaryButton(Parent parent, const Words& words, const Box& box) {
    return TextButton(parent, words, box, PrimaryFace, Action.Colored(Ink));
}

Button& SecondaryButton(Parent parent, const Words& words, const Box& box) {
    return TextButton(parent, words, box, SecondaryFace, Action);
}

Button& DangerButton(Parent parent, const Words& words, const Box& box) {
    return TextButton(parent, words, box, DangerFace, Action);
}

Button& LinkButton(Parent parent, const Words& words, const std::string& url, const Box& box) {
    Button& button = SecondaryButton(parent, words, box);
    // The address is copied into the handler, as the caller's string may be gone by the time of
    // the click.
    button.Clicked.Subscribe(&button, [&button, url] { button.Service<Device>().OpenUrl(url); });
    if (url.empty()) button.Object().SetActive(false);
    return button;
}

Button& HeroButton(Parent parent, const Words& words, const Box& box) {
    // The size is filled in before TextButton sees the box, so the usual hero button counts as one
    // of given width and gets the smaller padding. With a flex of Wide, the width stays open but
    // the height is still 88.
    return TextButton(parent, words, WithDefaults(box, {.size = {280, 88}}), PrimaryFace, Title.Colored(Ink));
}

// Also finds a label that is inactive, as under a LinkButton without an address. The button must
// have a Label below it.
Label& LabelOf(const Button& button) {
    return *Ref<Label>(button.Object().GetInChildren<Label>(Search::IncludeInactive));
}

// The icon is 1.2 times the font size, so 30 beside a label of 25, and takes the label's colour at
// the time of the call. The label then moves behind all its siblings, so call this before adding a
// price, or the price ends up in front of the label.
Button& WithIcon(Button& button, const std::string& icon) {
    Label& label = LabelOf(button);
    Icon(button, icon, {.size = Vec2(label.format.fontSize * 1.2f)}, label.color);
    label.Object().MoveToLastSibling();
    return button;
}

Button& IconButton(Parent parent, const std::string& icon, const Box& box) {
    SceneObject& square = Paint(Area(parent, WithDefaults(box, {.name = icon, .size = Vec2(ThumbSize)})), Raised);
    Icon(square, icon);
    return Clickable(square);
}

Button& MenuButton(Parent parent, const std::string& icon, const Words& words, const Box& box) {
    const Box usual{.name = icon,
                    .size = {116, 84},
                    .gap = SmallGap,
                    .padding = Vec2(SmallGap),
                    .justify = Align::Center,
                    .align = Align::Center};
    SceneObject& tile = Panel(parent, WithDefaults(box, NamedAfter(words, usual)));
    Icon(tile, icon, {}, BrightAccent);
    Text(tile, words, Overline.Colored(Paper).Centered(), {.name = "Label"});
    return Clickable(tile);
}

Button& CardButton(Parent parent, const Box& box) {
    return Clickable(CardFrame(parent, box));
}

SceneObject& TabBar(Parent parent, const Box& box) {
    // The gap is given as 0 because a row without one would get Gap.
    SceneObject& bar = Row(parent, WithDefaults(box, {.name = "Tabs", .gap = 0}));
    bar.Add<ToggleGroup>();
    return bar;
}

Toggle& Tab(Parent bar, const Words& words, const Box& box) {
    const Box usual{.name = "Tab", .size = {0, 56}, .padding = Vec2(LargeGap + SmallGap, 0), .justify = Align::Center};
    Box chosen = WithDefaults(box, NamedAfter(words, usual));
    if (!box.padding && box.size.x > 0) chosen.padding->x = Gap;
    // Must be read before this tab adds its own toggle, which the search would find.
    const bool isFirst = !bar.object.GetInChildren<Toggle>();
    SceneObject& row = Paint(Row(bar, chosen), TabFace);
    Toggle& tab = AddToggle(row);
    // The pin takes the mark out of the row. Without it, the mark would get a place beside the
    // label instead of spanning the tab behind it.
    tab.onMark = Shape(row, PrimaryFace, {.name = "On", .flex = Fill, .pin = Center, .hidden = true}).Object();
    row.Add<TabInk>(tab, Text(row, words, Action.With(&TextFormat::fontSize, 22.0f), {.name = "Label"}));
    tab.group = bar.object.Get<ToggleGroup>();
    // Outside a TabBar there is no group, so even the first tab starts off.
    tab.SetOnWithoutNotify(tab.group && isFirst);
    return tab;
}

void ShowWhileOn(Toggle& toggle, SceneObject& page) {
    // The event reports later changes, so the page is first set to match the toggle as it is now.
    page.SetActive(toggle.IsOn());
    toggle.ValueChanged.Subscribe(&page, &SceneObject::SetActive);
}

Toggle& Switch(Parent parent, const Words& words, const Box& box) {
    const Box usual{.name = "Switch", .size = {0, ThumbSize}, .padding = Vec2(Gap + SmallGap, 0)};
    SceneObject& row = Paint(Row(parent, WithDefaults(box, NamedAfter(words, usual))), Sunken);
    Text(row, words, Body, {.name = "Label", .flex = Wide});
    SceneObject& track = Area(row, {.name = "Track", .size = {68, MediumIcon}});
    // The toggle sits on the whole row, so a tap on the text works as well as one on the track.
    Toggle& toggle = AddToggle(row);
    toggle.onMark = SwitchState(track, true);
    toggle.offMark = SwitchState(track, false);
    return toggle;
}

Slider& SliderBar(Parent parent, const Box& box) {
    SceneObject& area = Area(parent, WithDefaults(box, {.name = "Slider", .size = {BarWidth, ThumbSize}}));
    // The side margin is half the handle's width. In an area 280 wide the track is 244, and a
    // handle centred on either end of it reaches just to the edge of the area. The area stays 64
    // high for the finger, though the track is 10.
    Image& track =
        Shape(area, Groove, {.name = "Track", .size = {0, 10}, .flex = Wide, .margin = Vec2(MediumIcon / 2)});
    auto& slider = area.Add<Slider>();
    slider.fill = BarFill(track, Groove, BrightAccent);
    const Surface knob{.color = White, .cornerRadius = Round, .borderWidth = 4, .borderColor = BrightAccent};
    slider.handle = WidgetOf(Shape(track, knob, {.name = "Handle", .size = Vec2(MediumIcon)}));
    return slider;
}

Slider& ProgressBar(Parent parent, const Box& box, Color color) {
    constexpr Surface Track{.color = Groove.color, .slant = 2 * Slant};
    Image& track = Shape(parent, Track, WithDefaults(box, {.name = "Progress", .size = {0, Gap}, .flex = Wide}));
    // The slider sits on the track itself and gets no handle; the fill alone shows the value.
    auto& bar = track.Object().Add<Slider>();
    bar.interactable = false;
    bar.colorTransition = false;
    bar.fill = BarFill(track, Track, color);
    return bar;
}

TextField& InputField(Parent parent, const Words& placeholder, const Box& box) {
    SceneObject& well = Area(parent, WithDefaults(box, {.name = "Input", .size = {0, ThumbSize}, .flex = Wide}));
    Paint(well, {.color = Ink, .cornerRadius = Radius, .borderWidth = 2, .borderColor = Steel});
    const Surface focus{.color = Transparent, .cornerRadius = Radius, .borderWidth = 2, .borderColor = BrightAccent};
    SceneObject& line = Area(well, {.name = "Line", .flex = Fill, .margin = {Gap + SmallGap, 0}});
    // Text longer than the field is cut off at the line's margins instead of running over the
    // border.
    line.Get<Widget>()->clipsChildren = true;

    Label& label = Text(line, "", Heading, {.name = "Text", .pin = Left});
    auto& field = well.Add<TextField>();
    field.label = label;
    // As a child of the label, the caret moves along with the text.
    field.caret = WidgetOf(Shape(label, {BrightAccent}, {.name = "Caret", .size = {2, SmallIcon}, .pin = Left}));
    field.placeholder = Text(line, placeholder, Body.Colored(Muted), {.name = "Placeholder", .flex = Fill}).Object();
    // Made last, so it lies over the rest. Its face is transparent, and its border is as wide as
    // the well's and covers it.
    field.focusMark = Shape(well, focus, {.name = "Focus", .flex = Fill, .hidden = true}).Object();
    return field;
}

}  // namespace theme
