/*
 * Eases two amounts between 0 and 1, one for hovering and one for pressing, and mixes them into
 * the look. LateUpdate moves them in unscaled time; CurrentLook just reads them.
 */
#include "engine/ui/selectable.h"

namespace engine {
namespace {

constexpr float TransitionTime = 0.08f;  // s
constexpr float HoverHighlight = 0.12f;
constexpr float PressHighlight = -0.2f;
constexpr float PressScale = 0.96f;
constexpr float DisabledAlpha = 0.6f;

}  // namespace

Selectable::Look Selectable::CurrentLook() const {
    if (!colorTransition) return {};
    const bool faded = !interactable && !disabledMark;
    // Pressing overrides hovering as it grows. Fully lit and half sunk gives a highlight of -0.04
    // and a scale of 0.98.
    return {.highlight = Lerp(HoverHighlight * lit_, PressHighlight, sunk_),
            .scale = Lerp(1.0f, PressScale, sunk_),
            .alpha = faded ? DisabledAlpha : 1,
            .grey = faded};
}

void Selectable::LateUpdate(float) {
    const float step = Time().UnscaledDelta() / TransitionTime;
    lit_ = MoveTowards(lit_, IsHovered() ? 1 : 0, step);
    // Sinks at once, so that even a short tap shows, and rises again over TransitionTime.
    sunk_ = IsPressed() && IsHovered() ? 1 : MoveTowards(sunk_, 0, step);
    if (disabledMark && disabledMark->IsActive() == interactable) disabledMark->SetActive(!interactable);
}

}  // namespace engine
