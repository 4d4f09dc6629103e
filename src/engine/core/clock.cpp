/*
 * Advances game time once a frame, then hands out the fixed steps that have come due: call
 * BeginFrame first, then NextStep until it returns false.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

float Clock::StepFraction() const {
    return Clamp01(static_cast<float>(now_ - StepTime()) / FixedStep);
}

void Clock::BeginFrame(float seconds) {
    ++frame_;
    unscaledDelta_ = std::clamp(seconds, 0.0f, LongestFrame);
    delta_ = unscaledDelta_ * timeScale;
    unscaledNow_ += unscaledDelta_;
    now_ += delta_;
}

bool Clock::NextStep() {
    // Absorbs rounding in the summed times, so a step due exactly now is not put off by a frame.
    constexpr double Rounding = 1e-7;
    inStep_ = StepTime() + FixedStep <= now_ + Rounding;
    if (inStep_) ++steps_;
    return inStep_;
}

}  // namespace engine
