#pragma once

#include "engine/core/color.h"
#include "engine/ui/pointer_handler.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

// Colours the background of the toggle on its object, in place of the toggle's own transitions.
class CustomToggleHighlight : public engine::PointerHandler {
public:
    engine::Ref<engine::Image> backgroundImage;                                // none: the image on this object
    engine::Color normalColor = engine::Color::FromBytes(34, 29, 29);          // on
    engine::Color highlightedColor{0.36f, 0.36f, 0.36f, 0.02f};                // off, under the pointer
    engine::Color transparentColor = engine::Color::FromBytes(34, 29, 29, 5);  // off
    engine::Ref<engine::Toggle> toggle;                                        // the one on this object

    void Start() override;
    void OnPointerEnter(const engine::Pointer&) override { PaintIfOff(highlightedColor); }
    void OnPointerExit(const engine::Pointer&) override { PaintIfOff(transparentColor); }

private:
    void Paint(bool on);
    void PaintIfOff(engine::Color color);
};
