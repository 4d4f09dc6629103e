#pragma once

#include <optional>

#include "engine/input/input.h"

namespace engine {
class Ui;
}

// Picks the finger that swings the camera: one that came down on free screen, for as long as it stays down.
class RotationTouch {
public:
    void Update(const engine::Input& input, const engine::Ui& ui);

    // The finger's id; none while no finger swings the camera.
    std::optional<int> Finger() const { return rotateTouch_; }

private:
    std::optional<int> rotateTouch_;
    size_t touchCount_ = 0;
};
