#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/render/material.h"
#include "vehicle/damage/glass_do.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Vantor {

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse, Alarm };

// A lamp: a breakable lens that glows while on, with a light source object that shows while on. It switches at once,
// or fades when it is soft. A broken lamp shows its broken glass and stays dark.
class LightObject : public GlassDO {
public:
    Vantor::CarLightType CarLightType = CarLightType::Main;
    engine::Ref<engine::SceneObject> LightGO;  // optional
    engine::SharedMaterial OnLightMaterial;    // in the lens's slot while on
    bool IsSoftSwitch = false;
    float OnSwitchSpeed = 10;  // fades per second
    float OffSwitchSpeed = 2;
    float Intensity = 2;  // of the emission while on
    bool EnableOnStart = false;
    engine::Ref<engine::Animator> LightsAnimator;  // optional

    static inline const std::string EmissionColorPropertyID = "_EmissionColor";
    static inline const std::string AnimatorLightIsOnID = "LightIsOn";
    static inline const std::string AnimatorIsBrokenID = "IsBroken";

    bool LightIsOn() const { return lightIsOn_; }
    // Nothing when the lamp already shows that; a dead lamp goes dark.
    void Switch(bool value, bool forceSwitch = false);
    // At once.
    void Switch() { Switch(!lightIsOn_, true); }
    // The lens keeps OnLightMaterial, so that a fade can work on its emission.
    void PrepareSoftSwitch();
    bool SoftSwitchIsPrepared() const { return materialForSoftSwitch_ != nullptr; }
    // The emission that the renderer multiplies its materials' by.
    engine::Color MaterialBlock() const;

    void Start() override;
    void RestoreObject() override;

protected:
    void DoDeath() override;

private:
    void Show(bool forceSwitch);
    void HardSwitch();
    void SetMaterial(const engine::SharedMaterial& material);
    void SetEmission(engine::Color color);
    struct FadeEnds {
        engine::Color start;
        engine::Color target;
        float rate;  // per second
    };
    FadeEnds EndsOfFade(bool on) const;
    engine::Task<> Fade(bool on, bool forceSwitch);
    void FollowWithAnimator();

    bool lightIsOn_ = false;
    engine::SharedMaterial materialForSoftSwitch_;
    engine::TaskHandle fade_;
};

}  // namespace Vantor
