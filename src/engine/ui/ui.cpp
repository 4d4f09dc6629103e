/*
 * Finds the widget under a point by walking each canvas from back to front, parents before
 * children, and letting later matches overwrite earlier ones, so the last one left is the
 * frontmost.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/opacity_group.h"

namespace engine {
namespace {

// `point` is in the space of the widget's parent.
void FindFrontmost(Widget& widget, Vec2 point, Widget*& found) {
    const Widget::Parts& parts = widget.GetParts();
    // The whole subtree is passed over, not just this widget.
    if (parts.opacity && !parts.opacity->takesPointer) return;
    point = widget.ToParent().Undo(point);
    if (widget.LocalRect().Contains(point)) {
        if (widget.blocksPointer || std::ranges::any_of(parts.handlers, &Component::IsRunning)) found = &widget;
    } else if (widget.clipsChildren) {
        // Without clipping the walk goes on, since a child may stick out of its parent.
        return;
    }
    widget.ForEachChild([&](Widget& child) { FindFrontmost(child, point, found); });
}

}  // namespace

Widget* Ui::HitTest(Vec2 screenPoint) const {
    Widget* found = nullptr;
    for (const Canvas* canvas : Canvases()) FindFrontmost(WidgetOf(*canvas), screenPoint, found);
    return found;
}

std::vector<Canvas*> Ui::Canvases() const {
    std::vector<Canvas*> sorted = canvases_;
    // Canvases of equal sortOrder stay in the order they were enabled.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

void Ui::RoutePointers(const Input& input) {
    router_.Route(input.Events());
}

void Ui::LayOut() {
    for (Canvas* canvas : canvases_) canvas->LayOut();
}

}  // namespace engine
