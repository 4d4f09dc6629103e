/*
 * Fits a tree of widgets to the screen by dividing the safe area's pixels by Scale, and keeps the
 * Ui service's list to the enabled canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

namespace engine {

Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    Canvas& canvas = AddWidget(parent, std::move(name)).Object().Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

Rect Canvas::SafeArea() const {
    const Screen& screen = Service<Screen>();
    return {screen.safeInsetMin, screen.size - screen.safeInsetMax};
}

float Canvas::Scale() const {
    // At least one pixel each way keeps the scale above zero, since LayOut divides by it.
    const Vec2 size = glm::max(SafeArea().Size(), Vec2(1));
    // 1920x1080 gives min(1.5, 2) = 1.5, a layout of 1280x720 units. 768x1024 gives min(1.42, 0.8)
    // = 0.8, a layout of 960x1280.
    return std::min(size.y / Height, size.x / NarrowestWidth);
}

void Canvas::LayOut() {
    WidgetOf(*this).LayOutTree(SafeArea().Size() / Scale());
}

void Canvas::OnEnable() {
    Service<Ui>().canvases_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Service<Ui>().canvases_, this);
}

}  // namespace engine
