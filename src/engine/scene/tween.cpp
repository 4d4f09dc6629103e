/*
 * Runs animations as coroutines: each frame RunTween turns elapsed time into a share of the way,
 * eases it and passes it to `apply`. The other tweens only wrap `apply` to map that share to an
 * integer or a scale.
 */
#include "engine/scene/tween.h"

namespace engine {
namespace {

Task<> RunTween(const Clock& clock, TweenSettings settings, std::function<void(float)> apply) {
    const double start = clock.Now();
    while (settings.duration > 0) {
        // At a duration of 0.3 s, 0.45 s gives 1.5 passes and 1 - |1.5 - 1| = 0.5, halfway back.
        const double passes = (clock.Now() - start) / settings.duration;
        if (settings.passes != TweenSettings::Endless && passes >= settings.passes) break;
        const double thereAndBack = 1 - std::abs(std::fmod(passes, 2) - 1);
        apply(ApplyEase(settings.ease, static_cast<float>(thereAndBack)));
        co_await NextFrame();
    }
    // Frames rarely land on the end, so it is applied exactly; an even number of passes ends at
    // the start. A duration of 0 comes straight here.
    apply(settings.passes % 2 == 0 ? 0.0f : 1.0f);
}

}  // namespace

float ApplyEase(Ease ease, float progress) {
    constexpr float Overshoot = 1.70158f;  // peaks 10% past the end
    const float left = 1 - progress;
    switch (ease) {
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return progress < 0.5f ? 2 * progress * progress : 1 - 2 * left * left;
        case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
        default: return progress;
    }
}

TaskHandle Tween(Component& owner, TweenSettings settings, std::function<void(float)> apply) {
    return owner.StartLastingTask(RunTween(owner.Time(), settings, std::move(apply)));
}

TaskHandle TweenInt(Component& owner, int from, int to, TweenSettings settings, std::function<void(int)> apply) {
    return Tween(owner, settings, [from, to, apply = std::move(apply)](float share) {
        // Subtracting as double keeps a wide range from overflowing int.
        apply(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * share)));
    });
}

TaskHandle TweenScale(Component& owner, SceneObject& target, float to, TweenSettings settings) {
    return Tween(owner, settings, [scaled = Ref(target), from = target.LocalScale(), to](float share) {
        // A target destroyed before the owner's tween ends is skipped.
        if (scaled) scaled->SetLocalScale(glm::mix(from, Vec3(to), share));
    });
}

void TweenAnimation::Restart() {
    // Rewind must come first: TweenScale takes the present scale as its start.
    Rewind();
    playing_ = TweenScale(*this, Object(), toScale, settings);
}

void TweenAnimation::Rewind() {
    playing_.Stop();
    Object().SetLocalScale(Vec3(fromScale));
}

}  // namespace engine
