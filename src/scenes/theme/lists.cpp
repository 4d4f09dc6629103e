/*
 * Builds scrolling lists out of a viewport and a content object inside it. The caller's box is
 * split: its name, size and place go to the viewport, its spacing and alignment to the content.
 * MakeScroll then adds the scroll view, the indicator and the note to the viewport, next to the
 * content, so that they are not counted or laid out as items.
 */
#include "scenes/theme/lists.h"

using namespace engine;

namespace theme {
namespace {

constexpr float IndicatorWidth = 4;

class EmptyNote final : public Component {
public:
    EmptyNote(Widget& content, Label& note) : content_(content), note_(note) {}

    // Looks for children on every update, so code that adds or removes items need not report it.
    // The component sits on the viewport, as it could not bring back a note whose object it had
    // switched off along with itself.
    void LateUpdate(float) override {
        bool empty = true;
        content_->ForEachChild([&](const Widget&) { empty = false; });
        note_->Object().SetActive(empty);
    }

private:
    Ref<Widget> content_;
    Ref<Label> note_;
};

SceneObject& Viewport(Parent parent, const Box& box) {
    return Area(parent, WithDefaults(box, {.name = "List", .flex = Fill}));
}

Box ContentBox(const Box& box) {
    return {.name = "Content", .gap = box.gap, .padding = box.padding, .justify = box.justify, .align = box.align};
}

// The content must be a direct child of the viewport, which is found through it.
ListParts MakeScroll(SceneObject& content, Axis axis, const Words& emptyNote) {
    SceneObject& viewport = *content.Parent();
    Widget& widget = *content.Get<Widget>();
    const Vec2 along = axis == AxisX ? Wide : Tall;
    // Leaves a strip for the indicator: {-10, 0} in a vertical list, from a width of 4 and a gap
    // of 6.
    widget.size = -(Fill - along) * (IndicatorWidth + SmallGap);

    auto& view = viewport.Add<ScrollView>(axis, widget);
    // One pin serves both directions: the bar spans the right edge of a vertical list and the
    // bottom edge of a horizontal one.
    const Box bar{.name = "Indicator", .size = Vec2(IndicatorWidth), .flex = along, .pin = BottomRight, .hidden = true};
    view.indicator = WidgetOf(Shape(viewport, {.color = Muted.WithAlpha(0.55f), .cornerRadius = Round}, bar));
    Label& note = Text(viewport, emptyNote, Body.Wrapped().Centered().Colored(Muted),
                       {.name = "EmptyNote", .flex = Fill, .margin = Vec2(LargeGap, 0), .hidden = true});
    viewport.Add<EmptyNote>(widget, note);
    return {view, content, note};
}

}  // namespace

ListParts ScrollColumn(Parent parent, const Words& emptyNote, const Box& box) {
    return MakeScroll(Column(Viewport(parent, box), ContentBox(box)), AxisY, emptyNote);
}

ListParts ScrollRow(Parent parent, const Words& emptyNote, const Box& box) {
    const Box content = WithDefaults(ContentBox(box), {.align = Align::Stretch});
    return MakeScroll(Row(Viewport(parent, box), content), AxisX, emptyNote);
}

ListParts ScrollGrid(Parent parent, Vec2 cell, const Words& emptyNote, const Box& box) {
    return MakeScroll(Grid(Viewport(parent, box), cell, ContentBox(box)), AxisY, emptyNote);
}

}  // namespace theme
