#include "vehicle/lights/light_object.h"

#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Vantor {

void LightObject::Awake() {
    MoveableDO::Awake();
    if (Renderer && !DefaultGlassMaterial && GlassMaterialIndex < std::ssize(Renderer->materials)) {
        DefaultGlassMaterial = Renderer->materials[GlassMaterialIndex];
    }
}

void LightObject::Start() {
    lightIsOn_ = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::Switch(bool value, bool forceSwitch) {
    const bool target = value && !IsDead();
    if (target == lightIsOn_) return;
    lightIsOn_ = target;
    Show(forceSwitch);
}

void LightObject::PrepareSoftSwitch() {
    if (!Renderer) return;
    materialForSoftSwitch_ = OnLightMaterial;
    SetMaterial(OnLightMaterial);
    const float on = lightIsOn_ && !IsDead() ? Intensity : 0;
    SetEmission(on > 0 ? Color{on, on, on, on} : Color{0, 0, 0, 1});
}

Color LightObject::MaterialBlock() const {
    return Renderer ? Renderer->emissionColor : Color{};
}

void LightObject::Show(bool forceSwitch) {
    if (Renderer) {
        if (IsSoftSwitch) {
            fade_.Stop();
            fade_ = {};
            if (SoftSwitchIsPrepared()) fade_ = StartTask(Fade(lightIsOn_, forceSwitch));
        } else if (!IsDead()) {
            HardSwitch();
        }
    }
    FollowWithAnimator();
}

void LightObject::HardSwitch() {
    SetMaterial(lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial);
    if (LightGO) LightGO->SetActive(lightIsOn_);
}

void LightObject::SetMaterial(const SharedMaterial& material) {
    if (Renderer && material && GlassMaterialIndex < std::ssize(Renderer->materials)) {
        Renderer->materials[GlassMaterialIndex] = material;
    }
}

void LightObject::SetEmission(Color color) {
    if (Renderer) Renderer->emissionColor = color;
}

// Either way it starts from a fixed colour, not from the one shown.
Task<> LightObject::Fade(bool on, bool forceSwitch) {
    const float intensity = Intensity;
    const Color target = on ? Color{intensity, intensity, intensity, intensity} : Color{0, 0, 0, 1};
    const Color start = on ? Color{0, 0, 0, intensity} : Color{1, 1, 1, 1};
    const float rate = on ? OnSwitchSpeed : OffSwitchSpeed;
    if (!on && LightGO) LightGO->SetActive(false);
    if (!forceSwitch) {
        for (float progress = 0; progress < 1; progress += rate * Time().Delta()) {
            SetEmission(start + (target - start) * Clamp01(progress));
            co_await NextFrame();
        }
    }
    if (on && LightGO) LightGO->SetActive(true);
    SetEmission(target);
    fade_ = {};
}

void LightObject::FollowWithAnimator() {
    if (LightsAnimator && !IsDead()) LightsAnimator->SetBool(AnimatorLightIsOnID, lightIsOn_);
}

void LightObject::DoDeath() {
    fade_.Stop();
    fade_ = {};
    if (LightsAnimator) LightsAnimator->SetBool(AnimatorIsBrokenID, true);
    if (LightGO) LightGO->SetActive(false);
    if (SoftSwitchIsPrepared()) {
        SetEmission({0, 0, 0, 1});
    } else {
        SetMaterial(DefaultGlassMaterial);
    }
}

void LightObject::RestoreObject() {
    MoveableDO::RestoreObject();
    if (LightsAnimator) LightsAnimator->SetBool(AnimatorIsBrokenID, false);
    if (LightGO) LightGO->SetActive(lightIsOn_);
    if (SoftSwitchIsPrepared()) {
        PrepareSoftSwitch();
    } else {
        SetMaterial(lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial);
    }
    FollowWithAnimator();
}

}  // namespace Vantor
