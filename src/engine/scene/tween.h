#pragma once

#include <functional>

#include "engine/scene/scene_object.h"

namespace engine {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack };

// Maps progress 0..1 to the eased share; OutBack overshoots 1 on the way.
float ApplyEase(Ease ease, float progress);

struct TweenSettings {
    static constexpr int Endless = -1;

    float duration = 0.3f;  // s of scaled time, for one pass
    Ease ease = Ease::OutQuad;
    int passes = 1;  // every second pass runs backward
};

// A tween is a lasting task of its owner: stop it, or co_await it, through the handle. It applies its start at once.
TaskHandle Tween(Component& owner, TweenSettings settings, std::function<void(float share)> apply);
TaskHandle TweenInt(Component& owner, int from, int to, TweenSettings settings, std::function<void(int)> apply);
// From the target's present scale to a uniform one.
TaskHandle TweenScale(Component& owner, SceneObject& target, float to, TweenSettings settings);

// A scale animation that a scene sets up on an object, for other components to play.
class TweenAnimation : public Component {
public:
    float fromScale = 1;
    float toScale = 1.2f;
    TweenSettings settings;

    void Restart();
    // Back to the start, stopped.
    void Rewind();

private:
    TaskHandle playing_;
};

}  // namespace engine
