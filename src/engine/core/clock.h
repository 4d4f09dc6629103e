#pragma once

#include <cstdint>

namespace engine {

// Game time in seconds. It moves only when a frame is begun, so tests can step it as fast as they like.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float LongestFrame = 0.2f;  // a longer frame slows the game instead of piling up physics steps

    float timeScale = 1;

    // Scaled time; inside a physics step, the time of that step.
    double Now() const { return inStep_ ? StepTime() : now_; }
    float Delta() const { return inStep_ ? FixedStep : delta_; }
    double UnscaledNow() const { return unscaledNow_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    int64_t Frame() const { return frame_; }
    // How far this frame lies past the last physics step, 0..1 of a step.
    float StepFraction() const;

    void BeginFrame(float seconds);
    // Enters the next physics step that is due; false once this frame has had them all.
    bool NextStep();

private:
    double StepTime() const { return static_cast<double>(steps_) * FixedStep; }

    double now_ = 0;
    double unscaledNow_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    int64_t frame_ = 0;
    int64_t steps_ = 0;
    bool inStep_ = false;
};

}  // namespace engine
