#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
class TweenAnimation;
}  // namespace engine

class BaseControls;
class CarControllerInput;
class PlayerController;

// The race's touch controls: one scheme at a time, and the buttons that all schemes share. Off on a desktop.
class MobileUI : public engine::Component {
public:
    engine::Ref<CarControllerInput> UserInput;
    engine::Ref<::PlayerController> PlayerController;  // found among the parents when empty

    std::vector<engine::Ref<BaseControls>> AllControls;  // at least one
    engine::Ref<engine::Label> CurrentControlText;       // shows the name of the scheme's object
    engine::Ref<engine::Button> SelectNextControl;

    // All optional. A TweenAnimation on NextGearBtn pulses when the engine reaches its limiter.
    engine::Ref<engine::Button> NextGearBtn;
    engine::Ref<engine::Button> PrevGearBtn;
    engine::Ref<engine::Button> SwitchLightsBtn;
    engine::Ref<engine::Button> SwitchLeftTurnSignalBtn;
    engine::Ref<engine::Button> SwitchRightTurnSignalBtn;
    engine::Ref<engine::Button> SwitchAlarmBtn;
    engine::Ref<engine::Button> ConnectTrailerBtn;
    engine::Ref<engine::Button> ResetCarBtn;
    engine::Ref<engine::Button> ChangeViewBtn;
    engine::Ref<engine::Button> RestoreCarBtn;
    engine::Ref<engine::Button> RestartSceneBtn;
    engine::Ref<engine::Button> SetNextCarBtn;
    engine::Ref<engine::Button> ExitFromCar;

    // An index outside the list shows no scheme.
    void SelectControl(int index);
    void OnSelectNextControl();
    void StartGearButtonPulse();
    void StopGearButtonPulse();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void FindGearPulse();
    void WireCarButtons();
    void WireExitButton();

    int selectedIndex_ = 0;
    engine::Ref<engine::TweenAnimation> nextGearTween_;
    engine::SubscriptionHandle cutOffSubscription_;
};
