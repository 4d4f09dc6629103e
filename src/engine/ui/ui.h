#pragma once

#include <vector>

#include "engine/ui/pointer_router.h"

namespace engine {

class Canvas;
class Input;

// The service that keeps the visible canvases, lays them out and hands them the pointers.
class Ui {
public:
    // The frontmost widget at a screen point that blocks or handles the pointer; none over the bare scene.
    Widget* HitTest(Vec2 screenPoint) const;
    // Back to front.
    std::vector<Canvas*> Canvases() const;

    void RoutePointers(const Input& input);
    void LayOut();

private:
    friend Canvas;

    std::vector<Canvas*> canvases_;  // in the order they were enabled
    PointerRouter router_{*this};
};

}  // namespace engine
