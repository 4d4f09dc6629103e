/*
 * Finds widgets by name, works them with a simulated finger and audits the layout. GetWidget turns
 * a failed FindWidget into an exception that gives the reason. Tap passes the widget to Reach,
 * which scrolls to it and checks that its centre really takes the pointer, and the point then goes
 * through TapAt to Drag. LayoutProblems is a separate path that walks the canvases with a
 * LayoutAudit.
 */
#include <fmt/core.h>

#include <ranges>
#include <stdexcept>

#include "engine/core/assets.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui.h"
#include "support/test_app.h"

using namespace engine;

namespace {

constexpr int Finger = 0;

// Leaves out the topmost object: for an Item in a Shop in the root it returns "Shop/Item".
std::string PathOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent && parent->Parent() ? PathOf(*parent) + '/' + object.name : object.name;
}

// Matches from the right: the last name must be the object's own, and the rest must fit some
// ancestor. "Shop/ItemName" fits an ItemName inside Shop/Fiastro, because the loop passes over
// Fiastro and reaches Shop.
bool IsNamedBy(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.name == path;
    if (object.name != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsNamedBy(*above, path.substr(0, slash))) return true;
    }
    return false;
}

// Tests a parent before its children, so the first match in tree order wins, and no further
// subtree is searched after it.
Widget* FindBelow(Widget& widget, std::string_view path) {
    Widget* found = IsNamedBy(widget.Object(), path) ? &widget : nullptr;
    widget.ForEachChild([&](Widget& child) { found = found ? found : FindBelow(child, path); });
    return found;
}

class LayoutAudit {
public:
    std::vector<std::string> problems;

    // `reachable` is what the player can see, or scroll to.
    void Check(const Widget& widget, Rect reachable) {
        const Widget::Parts& parts = widget.GetParts();
        // A fully transparent widget is skipped with everything below it.
        if (parts.opacity && parts.opacity->alpha == 0) return;
        if (parts.label && parts.label->IsEnabled() && !parts.label->text.empty()) CheckLabel(*parts.label, reachable);
        if (parts.selectable) CheckControl(widget, reachable);
        if (parts.image && !parts.image->picture.empty() && !widget.Service<Assets>().Exists(parts.image->picture)) {
            Report(widget, "shows the missing picture " + parts.image->picture);
        }

        // Narrowed only after the widget's own checks, since the clipping applies to its children.
        if (widget.clipsChildren) reachable = reachable.Intersection(widget.ScreenRect());
        if (const auto* scroll = widget.Object().Get<ScrollView>()) {
            if (widget.ScreenRect().IsEmpty()) Report(widget, "has no room to scroll in");
            // Content can be scrolled along this axis, so nothing there is out of reach, while the
            // other axis keeps its bounds. In a clipping view that is 300 pixels wide and scrolls
            // vertically, a button 900 pixels down passes, but one that reaches 20 pixels past the
            // side is reported.
            reachable.min[scroll->Direction()] = -INFINITY;
            reachable.max[scroll->Direction()] = INFINITY;
        }
        widget.ForEachChild([&](const Widget& child) { Check(child, reachable); });
    }

private:
    static constexpr float Tolerance = 1;  // pixels

    void CheckLabel(const Label& label, const Rect& reachable) {
        const Widget& widget = WidgetOf(label);
        if (label.Block().cut) {
            Report(widget, fmt::format("cuts \"{}\"", label.text));
        } else if (!reachable.Grown(Tolerance).Encloses(widget.ScreenRect()) || SticksOut(widget)) {
            Report(widget, fmt::format("puts \"{}\" out of bounds", label.text));
        }
    }

    void CheckControl(const Widget& widget, const Rect& reachable) {
        if (widget.LocalRect().IsEmpty()) Report(widget, "has no size");
        if (!reachable.Grown(Tolerance).Encloses(widget.ScreenRect()) || SticksOut(widget)) {
            Report(widget, "is out of bounds");
        }
    }

    // Out of the rows and columns that hold it.
    static bool SticksOut(const Widget& widget) {
        const Widget* inner = &widget;
        // Climbs an unbroken chain of layouts and compares the original widget with each of them.
        // It stops at the first parent without a layout, or at a level that ignores its parent's
        // layout. std::exchange moves both pointers up by one.
        for (const Widget* outer = inner->Parent(); outer && outer->GetParts().layout && !inner->ignoresLayout;
             inner = std::exchange(outer, outer->Parent())) {
            if (!outer->ScreenRect().Grown(Tolerance).Encloses(widget.ScreenRect())) return true;
        }
        return false;
    }

    void Report(const Widget& widget, std::string_view problem) {
        problems.push_back(fmt::format("{} {}", PathOf(widget.Object()), problem));
    }
};

}  // namespace

Widget* TestApp::FindWidget(std::string_view path) {
    const std::vector<Canvas*> canvases = Service<Ui>().Canvases();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (Widget* found = FindBelow(WidgetOf(*canvas), path)) return found;
    }
    return nullptr;
}

Widget& TestApp::GetWidget(std::string_view path) {
    if (Widget* widget = FindWidget(path)) return *widget;
    // Searched only to word the error: a match here, with inactive objects included, is reported
    // as hidden rather than missing.
    const SceneObject* hidden = World().Root().FindIf(
        [path](const SceneObject& object) { return IsNamedBy(object, path); }, Search::IncludeInactive);
    throw std::runtime_error(hidden ? PathOf(*hidden) + " is hidden" : fmt::format("There is no widget {}", path));
}

std::string TestApp::TextOf(std::string_view path) {
    const Label* label = GetWidget(path).Object().GetInChildren<Label>();
    if (!label) throw std::runtime_error(fmt::format("{} has no label", path));
    return label->text;
}

Vec2 TestApp::Reach(const Widget& widget) {
    const SceneObject& object = widget.Object();
    if (!object.IsActiveInHierarchy()) throw std::runtime_error(PathOf(object) + " is hidden");
    // Positions must be current before the scroll views use them, and the centre is read only
    // after every scroll view above has moved.
    Service<Ui>().LayOut();
    for (const Widget* above = widget.Parent(); above; above = above->Parent()) {
        if (auto* scroll = above->Object().Get<ScrollView>()) scroll->Reveal(widget);
    }

    const Vec2 center = widget.ScreenRect().Center();
    if (!Rect{Vec2(0), Service<Screen>().size}.Contains(center)) {
        throw std::runtime_error(PathOf(object) + " is off the screen");
    }
    const Widget* hit = Service<Ui>().HitTest(center);
    if (!hit) throw std::runtime_error(PathOf(object) + " does not take the pointer");
    // A label on a button passes, as the tap lands on the button around it. A selectable is not
    // excused this way: if an enclosing widget takes the hit, the tap would miss the selectable
    // itself.
    const bool isPartOfHit = object.IsWithin(hit->Object()) && !widget.GetParts().selectable;
    if (!hit->Object().IsWithin(object) && !isPartOfHit) {
        throw std::runtime_error(fmt::format("{} is covered by {}", PathOf(object), PathOf(hit->Object())));
    }
    return center;
}

void TestApp::Tap(const SceneObject& object) {
    TapAt(Reach(*Ref<Widget>(object.Get<Widget>())));
}

void TestApp::TapAt(Vec2 screenPoint) {
    Drag(screenPoint, screenPoint, 0);
}

void TestApp::Drag(Vec2 from, Vec2 to, int frames) {
    Send(PointerEvent{Finger, PointerPhase::Down, from});
    for (int frame = 1; frame <= frames; ++frame) {
        // The fraction runs from 1/frames to 1: with 10 frames the moves go to 0.1, 0.2 and so on
        // up to the end point, where the finger is then released.
        Send(PointerEvent{Finger, PointerPhase::Move,
                          Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
    Send(PointerEvent{Finger, PointerPhase::Up, to});
}

void TestApp::Type(std::string_view path, std::string text) {
    Tap(path);
    Press(Key::End);
    Send(TextEvent{std::move(text)});
}

std::vector<std::string> TestApp::LayoutProblems() {
    Service<Ui>().LayOut();
    LayoutAudit audit;
    for (const Canvas* canvas : Service<Ui>().Canvases()) audit.Check(WidgetOf(*canvas), canvas->SafeArea());
    return audit.problems;
}
