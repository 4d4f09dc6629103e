/*
 * Sets up the touch controls on mobile platforms and switches the whole object off on others.
 * Awake connects each steering scheme to the car input; Start then shows the scheme saved in the
 * preferences and wires the single buttons to the input, the race set-up and the rig. UserInput,
 * SelectNextControl and CurrentControlText are used without a check and must be set.
 */
#include "race/rig/touch/mobile_ui.h"

#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "race/game_controller.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/player_controller.h"
#include "race/rig/touch/base_controls.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/settings.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr std::string_view SchemeKey = "MobileControlsIndex";

// Does nothing when the button or its target is none, so a layout may leave buttons out. The
// target owns the subscription, which therefore ends with it.
template <class Target>
void Wire(const Ref<Button>& button, const Ref<Target>& target, void (Target::*command)()) {
    if (button && target) button->Clicked.Subscribe(target.Get(), command);
}

}  // namespace

void MobileUI::Awake() {
    if (!GameSettings::IsMobilePlatform(GetWorld())) return Object().SetActive(false);
    for (const auto& scheme : AllControls) scheme->Init(*UserInput);
}

void MobileUI::Start() {
    // The leading :: is needed because the member PlayerController hides the class of the same
    // name.
    if (!PlayerController) PlayerController = Object().GetInParents<::PlayerController>();
    if (auto* car = UserInput->Car()) {
        // The handle is kept so that OnDisable can end the subscription while the car lives on.
        cutOffSubscription_ = car->OnCutOffTriggered.Subscribe(this, &MobileUI::StartGearButtonPulse);
    }

    SelectNextControl->Clicked.Subscribe(this, &MobileUI::OnSelectNextControl);
    selectedIndex_ = Service<Preferences>().GetInt(SchemeKey);
    SelectControl(selectedIndex_);

    FindGearPulse();
    WireCarButtons();
    // Outside a race there is no GameController, and these two buttons stay unwired.
    Wire(RestartSceneBtn, GameController::Instance, &GameController::RestartScene);
    Wire(SetNextCarBtn, GameController::Instance, &GameController::SetNextCar);
    WireExitButton();
}

void MobileUI::OnDisable() {
    cutOffSubscription_.Unsubscribe();
    StopGearButtonPulse();
}

void MobileUI::FindGearPulse() {
    if (!NextGearBtn) return;
    // The animation is optional; the methods that start and stop the pulse check for it.
    nextGearTween_ = NextGearBtn->Object().Get<TweenAnimation>();
    LogInfo("The next-gear button has {} pulse animation", nextGearTween_ ? "a" : "no");
}

void MobileUI::WireCarButtons() {
    Wire(NextGearBtn, UserInput, &CarControllerInput::NextGear);
    Wire(PrevGearBtn, UserInput, &CarControllerInput::PrevGear);
    Wire(SwitchLightsBtn, UserInput, &CarControllerInput::SwitchLights);
    Wire(SwitchLeftTurnSignalBtn, UserInput, &CarControllerInput::SwitchLeftTurnSignal);
    Wire(SwitchRightTurnSignalBtn, UserInput, &CarControllerInput::SwitchRightTurnSignal);
    Wire(SwitchAlarmBtn, UserInput, &CarControllerInput::SwitchAlarm);
    Wire(ConnectTrailerBtn, UserInput, &CarControllerInput::ConnectTrailer);
    Wire(ResetCarBtn, UserInput, &CarControllerInput::ResetCar);
    Wire(ChangeViewBtn, UserInput, &CarControllerInput::ChangeView);
    Wire(RestoreCarBtn, UserInput, &CarControllerInput::RestoreCar);
}

void MobileUI::WireExitButton() {
    if (!ExitFromCar) return;
    // Read once, at Start, so the car must have been entered through EnterInCar by then for the
    // button to show.
    const bool canExit = PlayerController && PlayerController->CanExitFromCar();
    ExitFromCar->Object().SetActive(canExit);
    if (canExit) Wire(ExitFromCar, PlayerController, &::PlayerController::ExitFromCar);
}

// Shows the scheme at the index and hides the others. Hiding one also lets go of pedals held on
// it, since its buttons raise their release events when disabled. An index outside the list hides
// them all.
void MobileUI::SelectControl(int index) {
    for (int i = 0; i < std::ssize(AllControls); ++i) {
        SceneObject& scheme = AllControls[i]->Object();
        scheme.SetActive(i == index);
        // The label takes the name only if the scheme is really visible, which it is not under an
        // inactive parent.
        if (scheme.IsActiveInHierarchy()) CurrentControlText->text = scheme.name;
    }
}

void MobileUI::OnSelectNextControl() {
    const int last = static_cast<int>(AllControls.size()) - 1;
    // With three schemes the index goes 0, 1, 2, 0. A saved index outside the list, such as 7 or
    // -1, also leads to 0.
    selectedIndex_ = selectedIndex_ >= 0 && selectedIndex_ < last ? selectedIndex_ + 1 : 0;
    Service<Preferences>().SetInt(SchemeKey, selectedIndex_);
    SelectControl(selectedIndex_);
}

void MobileUI::StartGearButtonPulse() {
    LogInfo("ПУЛЬС: StartGearButtonPulse()");
    // Restarts rather than plays on, so a cut-off during a pulse begins it anew.
    if (nextGearTween_) nextGearTween_->Restart();
}

void MobileUI::StopGearButtonPulse() {
    if (nextGearTween_) nextGearTween_->Rewind();
}
