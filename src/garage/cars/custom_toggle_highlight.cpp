#include "garage/cars/custom_toggle_highlight.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

using namespace engine;

void CustomToggleHighlight::Start() {
    toggle = Object().Get<Toggle>();
    toggle->colorTransition = false;
    if (!backgroundImage) backgroundImage = Object().Get<Image>();
    Paint(toggle->IsOn());
    // The toggle's present state, not the event's: an earlier handler may have switched it back.
    toggle->ValueChanged.Subscribe(this, [this](bool) { Paint(toggle->IsOn()); });
}

void CustomToggleHighlight::Paint(bool on) {
    backgroundImage->color = on ? normalColor : transparentColor;
}

void CustomToggleHighlight::PaintIfOff(Color color) {
    if (toggle && !toggle->IsOn()) backgroundImage->color = color;
}
