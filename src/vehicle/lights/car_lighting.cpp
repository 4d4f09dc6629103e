/*
 * Groups a car's lamps by type and switches them by group. Start gathers the lamps and subscribes
 * to the car's gear event; from then on the gear drives the reverse lamps, Update drives the brake
 * lamps, and other code calls the public switches. Main, brake and reverse each keep a flag of
 * their last state, while the turn signals run as a task that blinks until StopTurns ends it. The
 * commands are repeated on the chained lighting, which therefore has to start from the same state,
 * because two of them toggle.
 */
#include "vehicle/lights/car_lighting.h"

#include "engine/scene/scene_object.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {
namespace {

// Off has no light type of its own; callers here pass a signal that is starting or being
// cancelled, so the default stands for hazard lights.
CarLightType LightTypeOf(TurnsStates state) {
    switch (state) {
        case TurnsStates::Left: return CarLightType::TurnLeft;
        case TurnsStates::Right: return CarLightType::TurnRight;
        default: return CarLightType::Alarm;
    }
}

}  // namespace

void CarLighting::SetCar(CarController* car) {
    // The old car can no longer report its gear, so its subscription ends and the reverse lamps go
    // dark before the new car takes over.
    if (car_) {
        car_->OnChangeGearAction.Unsubscribe(this);
        SetActiveReverse(false);
    }
    car_ = car;
    if (car_) car_->OnChangeGearAction.Subscribe(this, &CarLighting::OnChangeGear);
}

void CarLighting::SetAdditionalLighting(CarLighting* lighting) {
    additionalLighting_ = lighting;
    // The new follower is brought level once, here; after that it stays level through the
    // forwarded commands. Its setters pass the state on to whatever is chained behind it.
    if (lighting) lighting->TakeStateOf(*this);
}

// The signals toggle, so only a different one is given.
void CarLighting::TakeStateOf(const CarLighting& lead) {
    SetActiveMainLights(lead.mainLightsIsOn_);
    SetActiveBrake(lead.brakeLightsOn_);
    SetActiveReverse(lead.reverseLightsOn_);
    if (currentTurnsState_ != lead.currentTurnsState_) TurnsEnable(lead.currentTurnsState_);
}

void CarLighting::Start() {
    CollectLights();
    // The lists must be filled first: switching a group reaches only the lamps that are already in
    // it.
    SetCar(Object().Get<CarController>());
    for (auto* list : {&MainLights, &LeftTurnLights, &RightTurnLights, &BrakeLights, &ReverseLights}) {
        for (const auto& light : *list) {
            if (light->IsSoftSwitch) light->PrepareSoftSwitch();
        }
    }
}

void CarLighting::CollectLights() {
    for (LightObject* light : Object().GetAllInChildren<LightObject>(Search::IncludeInactive)) {
        switch (light->CarLightType) {
            case CarLightType::Main: MainLights.emplace_back(light); break;
            case CarLightType::Brake: BrakeLights.emplace_back(light); break;
            case CarLightType::TurnLeft: LeftTurnLights.emplace_back(light); break;
            case CarLightType::TurnRight: RightTurnLights.emplace_back(light); break;
            case CarLightType::Reverse: ReverseLights.emplace_back(light); break;
            // Hazard lights have no lamps of their own: they blink the left and right groups
            // together, so a lamp of this type joins no group.
            case CarLightType::Alarm: break;
        }
    }
}

void CarLighting::Update(float) {
    const bool brake = car_ && car_->CurrentBrake() > 0;
    // Acts on a change of the pedal, not on its position. Lamps set by SetActiveBrake(true) while
    // the pedal is up therefore stay lit until the pedal is next pressed and released.
    if (brake == inBrake_) return;
    inBrake_ = brake;
    SetActiveBrake(brake);
}

void CarLighting::OnDestroy() {
    if (car_) car_->OnChangeGearAction.Unsubscribe(this);
}

void CarLighting::OnChangeGear(int gear) {
    SetActiveReverse(gear < 0);
}

void CarLighting::SwitchGroup(std::vector<Ref<LightObject>>& lights, bool on) {
    // Drops references to lamps that no longer exist, since the loop below dereferences each one.
    std::erase(lights, nullptr);
    for (const auto& light : lights) light->Switch(on);
}

void CarLighting::SwitchMainLights() {
    if (MainLights.empty()) return;
    mainLightsIsOn_ = !mainLightsIsOn_;
    SwitchGroup(MainLights, mainLightsIsOn_);
    ActionExtentions::SafeInvoke(OnSetActiveLight, CarLightType::Main, mainLightsIsOn_);
    // The follower flips its own flag instead of receiving the new value, so both agree only if
    // they agreed before.
    if (additionalLighting_) additionalLighting_->SwitchMainLights();
}

void CarLighting::SetActiveMainLights(bool on) {
    mainLightsIsOn_ = on;
    SwitchGroup(MainLights, on);
    ActionExtentions::SafeInvoke(OnSetActiveLight, CarLightType::Main, on);
    if (additionalLighting_) additionalLighting_->SetActiveMainLights(on);
}

void CarLighting::SetActiveBrake(bool on) {
    brakeLightsOn_ = on;
    SwitchGroup(BrakeLights, on);
    ActionExtentions::SafeInvoke(OnSetActiveLight, CarLightType::Brake, on);
    if (additionalLighting_) additionalLighting_->SetActiveBrake(on);
}

void CarLighting::SetActiveReverse(bool on) {
    reverseLightsOn_ = on;
    SwitchGroup(ReverseLights, on);
    ActionExtentions::SafeInvoke(OnSetActiveLight, CarLightType::Reverse, on);
    if (additionalLighting_) additionalLighting_->SetActiveReverse(on);
}

void CarLighting::StopTurns() {
    // The task ends before the lamps go dark, or it could light them again. It may have been
    // waiting in a lit half, hence the switching off.
    blink_.Stop();
    blink_ = {};
    std::erase(activeTurns_, nullptr);
    for (const auto& light : activeTurns_) light->Switch(false);
}

// Works as a push button: Left while Left blinks ends it, Left while Right blinks changes sides,
// and Off ends whatever blinks. The old blinking is stopped in every case before the state is
// compared.
void CarLighting::TurnsEnable(TurnsStates state) {
    StopTurns();
    if (state == TurnsStates::Off) {
        currentTurnsState_ = TurnsStates::Off;
    } else if (state == currentTurnsState_) {
        ActionExtentions::SafeInvoke(OnSetActiveLight, LightTypeOf(state), false);
        currentTurnsState_ = TurnsStates::Off;
    } else {
        currentTurnsState_ = state;
        blink_ = StartTask(Blink(state));
    }
    // Forwards the request, not the outcome: a follower that also blinks Left must get Left again
    // to cancel it.
    if (additionalLighting_) additionalLighting_->TurnsEnable(state);
}

Task<> CarLighting::Blink(TurnsStates state) {
    // The lamps are copied to a member, not a local, so that StopTurns can darken them once the
    // task is gone.
    activeTurns_.clear();
    if (state == TurnsStates::Left || state == TurnsStates::Alarm) {
        activeTurns_.insert(activeTurns_.end(), LeftTurnLights.begin(), LeftTurnLights.end());
    }
    if (state == TurnsStates::Right || state == TurnsStates::Alarm) {
        activeTurns_.insert(activeTurns_.end(), RightTurnLights.begin(), RightTurnLights.end());
    }
    ActionExtentions::SafeInvoke(OnSetActiveLight, LightTypeOf(state), true);
    const auto halfPeriod = [this] {
        // A period of nothing would blink without end inside one frame.
        return TurnsSwitchHalfRepeatTime > 0 ? Seconds(TurnsSwitchHalfRepeatTime) : NextFrame();
    };
    // With the default 0.5 s the lamps are lit for half a second and dark for half a second, one
    // flash a second. The time is read anew for each half, so a change takes effect at the next
    // one.
    while (true) {
        std::erase(activeTurns_, nullptr);
        for (const auto& light : activeTurns_) light->Switch(true);
        co_await halfPeriod();
        // Lamps may have been destroyed during the wait, so the list is cleared of null references
        // again before use.
        std::erase(activeTurns_, nullptr);
        for (const auto& light : activeTurns_) light->Switch(false);
        co_await halfPeriod();
    }
}

void CarLighting::SetLights(CarLightType type, bool on) {
    switch (type) {
        case CarLightType::Main: return SetActiveMainLights(on);
        case CarLightType::Brake: return SetActiveBrake(on);
        case CarLightType::Reverse: return SetActiveReverse(on);
        case CarLightType::TurnLeft: return SetTurns(TurnsStates::Left, on);
        case CarLightType::TurnRight: return SetTurns(TurnsStates::Right, on);
        case CarLightType::Alarm: return SetTurns(TurnsStates::Alarm, on);
    }
}

void CarLighting::SetTurns(TurnsStates state, bool on) {
    // Turns the toggle into a plain set by calling it only when the state differs. With Left
    // blinking, (Left, true) and (Right, false) do nothing, while (Left, false) toggles Left off.
    if (on != (currentTurnsState_ == state)) TurnsEnable(state);
}

// Raises no OnSetActiveLight, unlike the single switches. inBrake_ keeps the pedal's state, so
// brake lamps put out here under a held pedal stay dark until it is pressed again.
void CarLighting::SwithOffAllLights() {
    mainLightsIsOn_ = brakeLightsOn_ = reverseLightsOn_ = false;
    SwitchGroup(MainLights, false);
    SwitchGroup(BrakeLights, false);
    SwitchGroup(ReverseLights, false);
    StopTurns();
    currentTurnsState_ = TurnsStates::Off;
    if (additionalLighting_) additionalLighting_->SwithOffAllLights();
}

}  // namespace Vantor
