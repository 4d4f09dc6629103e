#include "garage/cars/custom_toggle_highlight.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

using namespace engine;

void CustomToggleHighlight::Start() {
    toggle_ = Object().Get<Toggle>();
    toggle_->colorTransition = false;
    if (!backgroundImage) backgroundImage = Object().Get<Image>();
    Paint(toggle_->IsOn());
    // The toggle's present state, not the event's: an earlier handler may have switched it back.
    toggle_->ValueChanged.Subscribe(this, [this](bool) { Paint(toggle_->IsOn()); });
}

void CustomToggleHighlight::Paint(bool on) {
    backgroundImage->color = on ? normalColor : transparentColor;
}

void CustomToggleHighlight::PaintIfOff(Color color) {
    if (toggle_ && !toggle_->IsOn()) backgroundImage->color = color;
}
