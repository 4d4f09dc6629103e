/*
 * Adds two steering buttons to the shared ones and runs a pulse on the nitrous button. The race
 * manager's event starts the pulse, and the first touch of the button ends it.
 */
#include "race/rig/touch/button_controls.h"

#include "engine/scene/tween.h"
#include "race/race_manager.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/touch/button_custom.h"

using namespace engine;

namespace {

constexpr float PulseScale = 1.2f;
// With endless passes the tween does not finish by itself; StopBoostButtonPulse has to end it.
constexpr TweenSettings Pulse{.duration = 0.4f, .ease = Ease::InOutQuad, .passes = TweenSettings::Endless};

// Steering is all or nothing: -1 or 1 while a pointer is on the button, 0 once it leaves.
void SteerWhileTouched(ButtonCustom& button, CarControllerInput& input, float direction) {
    button.OnPointerEnterAction.Subscribe(&input, [&input, direction] { input.SetSteer(direction); });
    button.OnPointerExitAction.Subscribe(&input, [&input] { input.SetSteer(0); });
}

}  // namespace

void ButtonControls::Init(CarControllerInput& userInput) {
    BaseControls::Init(userInput);
    SteerWhileTouched(*LeftSteerBtn, userInput, -1);
    SteerWhileTouched(*RightSteerBtn, userInput, 1);
    BoostBtn->OnPointerEnterAction.Subscribe(this, &ButtonControls::StopBoostButtonPulse);
    if (const auto& race = RaceManager::Instance) {
        race->ToBoostPulsActivation.Subscribe(this, &ButtonControls::StartBoostButtonPulse);
    }
}

void ButtonControls::StartBoostButtonPulse() {
    if (!BoostBtn) return;
    // Ends a running pulse first, so that the new one starts from scale 1 and two never compete
    // for the scale.
    StopBoostButtonPulse();
    boostPulseTween_ = TweenScale(*this, BoostBtn->Object(), PulseScale, Pulse);
}

void ButtonControls::StopBoostButtonPulse() {
    if (!boostPulseTween_) return;
    boostPulseTween_.Stop();
    // The tween can be stopped at any size up to 1.2, so the normal scale is put back by hand.
    BoostBtn->Object().SetLocalScale(Vec3(1));
}
