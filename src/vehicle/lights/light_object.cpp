/*
 * Shows a lamp's on or off state through its lens, light source object and animator. Switch
 * settles the state, and Show then either swaps the lens material at once or starts a fade of the
 * emission. Soft lamps need PrepareSoftSwitch first, which puts the lit material in the lens for
 * good and leaves the brightness to the emission. Death darkens the lamp, and RestoreObject shows
 * its remembered state again.
 */
#include "vehicle/lights/light_object.h"

#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

using namespace engine;

namespace Vantor {

void LightObject::Start() {
    // Set to the opposite of the wanted state, because Switch returns early when nothing changes
    // and the first look would never be applied.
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
    // Takes up the present state without a fade: a lit lamp of intensity 2 gets 2 in each channel,
    // a dark one gets black.
    const float on = lightIsOn_ && !IsDead() ? Intensity : 0;
    SetEmission(on > 0 ? Color{on, on, on, on} : Color{0, 0, 0, 1});
}

Color LightObject::MaterialBlock() const {
    return Renderer ? Renderer->emissionColor : Color{};
}

void LightObject::Show(bool forceSwitch) {
    if (Renderer) {
        if (IsSoftSwitch) {
            // A running fade would go on writing its own colours over the new one. A soft lamp
            // that is not prepared yet only records its state here.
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
    SetMaterial(lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial());
    if (LightGO) LightGO->SetActive(lightIsOn_);
}

void LightObject::SetMaterial(const SharedMaterial& material) {
    // A slot index past the renderer's materials leaves the lens as it is.
    if (Renderer && material && GlassMaterialIndex < std::ssize(Renderer->materials)) {
        Renderer->materials[GlassMaterialIndex] = material;
    }
}

void LightObject::SetEmission(Color color) {
    if (Renderer) Renderer->emissionColor = color;
}

// Either way a fade starts from a fixed colour, not from the one shown.
LightObject::FadeEnds LightObject::EndsOfFade(bool on) const {
    const float intensity = Intensity;
    if (on) return {{0, 0, 0, intensity}, {intensity, intensity, intensity, intensity}, OnSwitchSpeed};
    return {{1, 1, 1, 1}, {0, 0, 0, 1}, OffSwitchSpeed};
}

Task<> LightObject::Fade(bool on, bool forceSwitch) {
    const FadeEnds ends = EndsOfFade(on);
    if (!on && LightGO) LightGO->SetActive(false);
    float progress = 0;
    // The rate is in fades per second, so 10 takes about 0.1 s to light and 2 about 0.5 s to
    // darken. A forced switch skips the loop and goes straight to the target.
    while (!forceSwitch && progress < 1) {
        SetEmission(Lerp(ends.start, ends.target, Clamp01(progress)));
        co_await NextFrame();
        progress += ends.rate * Time().Delta();
    }
    // The light source appears only when the lens is fully lit, but goes out as soon as a fade to
    // dark begins.
    if (on && LightGO) LightGO->SetActive(true);
    SetEmission(ends.target);
    fade_ = {};
}

void LightObject::FollowWithAnimator() {
    if (LightsAnimator && !IsDead()) LightsAnimator->SetBool(AnimatorLightIsOnID, lightIsOn_);
}

// The glass breaks first; what it shows then stays unlit.
void LightObject::DoDeath() {
    // A fade left running could light the broken lamp again.
    fade_.Stop();
    fade_ = {};
    GlassDO::DoDeath();
    if (LightsAnimator) LightsAnimator->SetBool(AnimatorIsBrokenID, true);
    if (LightGO) LightGO->SetActive(false);
    SetEmission({0, 0, 0, 1});
}

void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    if (LightsAnimator) LightsAnimator->SetBool(AnimatorIsBrokenID, false);
    // Death leaves lightIsOn_ alone, so a lamp broken while lit comes back lit, unless a Switch
    // call in between recorded it as off.
    if (LightGO) LightGO->SetActive(lightIsOn_);
    if (SoftSwitchIsPrepared()) {
        PrepareSoftSwitch();
    } else {
        SetMaterial(lightIsOn_ ? OnLightMaterial : DefaultGlassMaterial());
    }
    FollowWithAnimator();
}

}  // namespace Vantor
