#pragma once

#include "engine/ui/widget.h"

namespace engine {

// The root of a tree of widgets. It spans the screen's safe area, wherever its object is in the scene.
class Canvas final : public Component {
public:
    static constexpr float Height = 720;          // units
    static constexpr float NarrowestWidth = 960;  // a screen narrower than 4:3 scales by its width instead

    // Higher is in front; among equals, the one enabled last.
    int sortOrder = 0;

    // Pixels to a unit.
    float Scale() const;
    Rect SafeArea() const;
    void LayOut();

    void OnEnable() override;
    void OnDisable() override;
};

// A new active child object with a widget and a canvas on it.
Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder = 0);

}  // namespace engine
