/*
 * Fades a hint out once the event it waits for happens, then destroys its object. The first
 * matching event sets fade_, so later ones start no second fade.
 */
#include "race/disappearing_text.h"

#include "engine/ui/label.h"
#include "race/game_controller.h"
#include "vehicle/car/car_controller.h"

using namespace engine;

namespace Vantor {

void DisappearingText::Start() {
    if (!GameController::Instance || !GameController::Instance->PlayerCar1) return;
    GameController::Instance->PlayerCar1->OnChangeGearAction.Subscribe(this, [this](int gear) {
        if (gear == 1) FadeOn(DisappearAction::OnGearChange);
    });
}

void DisappearingText::FadeOn(DisappearAction happened) {
    if (happened == Action && !fade_) fade_ = StartTask(Fade());
}

Task<> DisappearingText::Fade() {
    // A DisappearTime of zero skips the loop, and with it the division, and the object goes at
    // once.
    for (float remaining = DisappearTime; remaining > 0;) {
        remaining -= Time().Delta();
        Text->color.a = Clamp01(remaining / DisappearTime);
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace Vantor
