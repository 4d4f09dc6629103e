/*
 * Gives UI tests a running app with one canvas, a helper that places widgets by corner and size,
 * and a matcher for where a widget ends up on screen.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "support/test_app.h"

// A canvas on a 1280x720 screen, where a unit is a pixel.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(engine::ApplicationSettings settings = TestSettings()) : app(std::move(settings)) {}

    // `corner` counts from the parent's bottom left.
    static engine::Widget& Box(engine::SceneObject& parent, std::string name, engine::Vec2 size,
                               engine::Vec2 corner = engine::Vec2(0)) {
        engine::Widget& widget = engine::AddWidget(parent, std::move(name));
        widget.Pin({0, 0}, corner);
        widget.size = size;
        return widget;
    }

    TestApp app;
    // Declared after app because its initializer uses app's scene; members are built in
    // declaration order.
    engine::SceneObject& canvas = engine::AddCanvas(app.Scene(), "Canvas").Object();
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    const engine::Rect rect = arg.ScreenRect();
    *result_listener << "spans " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
    // The tolerance applies to the four edges together, as one distance, not to each edge.
    return glm::distance(engine::Vec4(rect.min, rect.max), engine::Vec4(left, bottom, right, top)) < 0.01f;
}
