/*
 * Slides a panel between two heights. A click picks the target height and saves the choice, Start
 * restores that choice, and Update does the moving and fades the tray along with it.
 */
#include "race/rig/touch/mobile_buttons_panel.h"

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

constexpr std::string_view IsOpenKey = "ButtonsPanelIsOpen";

}  // namespace

bool MobileButtonsPanel::ButtonsPanelIsOpen() const {
    return Service<Preferences>().GetInt(IsOpenKey) == 1;
}

void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) {
    Service<Preferences>().SetInt(IsOpenKey, open ? 1 : 0);
}

void MobileButtonsPanel::Start() {
    const auto choose = [this](bool open) {
        SlideTo(open);
        SetButtonsPanelIsOpen(open);
    };
    OpenButton->Clicked.Subscribe(this, std::bind_front(choose, true));
    CloseButton->Clicked.Subscribe(this, std::bind_front(choose, false));
    SlideTo(ButtonsPanelIsOpen());
    // Puts the panel in its saved place at once, so it does not slide there when the scene opens.
    WidgetOf(*this).position.y = targetY_;
}

void MobileButtonsPanel::SlideTo(bool open) {
    targetY_ = open ? OpenY : CloseY;
    OpenButton->Object().SetActive(!open);
    CloseButton->Object().SetActive(open);
}

void MobileButtonsPanel::Update(float deltaTime) {
    float& y = WidgetOf(*this).position.y;
    y = MoveTowards(y, targetY_, OpenCloseSpeed * deltaTime);
    if (!Tray) return;
    // Opacity follows the height: 0 when closed, 0.5 halfway, 1 when open.
    Tray->alpha = InverseLerp(CloseY, OpenY, y);
    // The exact comparison works because MoveTowards ends on the target itself. The tray takes
    // touches during the slide too, and only a fully closed one lets them through.
    Tray->takesPointer = y != CloseY;
}
