#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class OpacityGroup;
}  // namespace engine

// A panel of extra buttons that slides open and shut, and stays as the player left it.
class MobileButtonsPanel : public engine::Component {
public:
    // The widget's two heights, and its speed between them, in canvas units.
    float CloseY = 0;
    float OpenY = 0;
    float OpenCloseSpeed = 1000;
    engine::Ref<engine::Button> OpenButton;
    engine::Ref<engine::Button> CloseButton;
    // Optional: the buttons, which fade as they leave so that they do not show beside a notch.
    engine::Ref<engine::OpacityGroup> Tray;

    bool ButtonsPanelIsOpen() const;
    void SetButtonsPanelIsOpen(bool open);

    void Start() override;
    void Update(float deltaTime) override;

private:
    void SlideTo(bool open);

    float targetY_ = 0;
};
