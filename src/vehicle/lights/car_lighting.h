#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "vehicle/lights/light_object.h"

namespace Vantor {

class CarController;

enum class TurnsStates { Off, Left, Right, Alarm };

// A car's lamps: head lights that the player switches, brake lamps that follow the brake, reverse lamps that follow
// the gear, and blinking turn signals and hazard lights. A chained lighting, such as a trailer's, repeats every
// command.
class CarLighting : public engine::Component {
public:
    float TurnsSwitchHalfRepeatTime = 0.5f;  // s

    // Filled at the start from the car's lamps.
    std::vector<engine::Ref<LightObject>> MainLights;
    std::vector<engine::Ref<LightObject>> LeftTurnLights;
    std::vector<engine::Ref<LightObject>> RightTurnLights;
    std::vector<engine::Ref<LightObject>> BrakeLights;
    std::vector<engine::Ref<LightObject>> ReverseLights;

    // A light group switched, with its new state.
    engine::Event<Vantor::CarLightType, bool> OnSetActiveLight;

    CarController* Car() const { return car_.Get(); }
    void SetCar(CarController* car);
    CarLighting* AdditionalLighting() const { return additionalLighting_.Get(); }
    // The chained lighting takes up this one's lamps as they are, so that the toggling commands keep both alike.
    void SetAdditionalLighting(CarLighting* lighting);

    bool InBrake() const { return inBrake_; }
    bool MainLightsIsOn() const { return mainLightsIsOn_; }
    TurnsStates CurrentTurnsState() const { return currentTurnsState_; }
    // The lamps that the blinker drives.
    const std::vector<engine::Ref<LightObject>>& ActiveTurns() const { return activeTurns_; }

    // Toggles the head lights, on a car that has some.
    void SwitchMainLights();
    void SetActiveMainLights(bool on);
    void SetActiveBrake(bool on);
    void SetActiveReverse(bool on);
    // Pressing the signal that blinks already cancels it; Off stops any.
    void TurnsEnable(TurnsStates state);
    void SetLights(Vantor::CarLightType type, bool on);
    void SwithOffAllLights();

    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void CollectLights();
    void OnChangeGear(int gear);
    void StopTurns();
    void SetTurns(TurnsStates state, bool on);
    engine::Task<> Blink(TurnsStates state);
    void SwitchGroup(std::vector<engine::Ref<LightObject>>& lights, bool on);
    void TakeStateOf(const CarLighting& lead);

    engine::Ref<CarController> car_;
    engine::Ref<CarLighting> additionalLighting_;
    bool inBrake_ = false;
    bool mainLightsIsOn_ = false;
    // The brake and reverse lamps as last switched, by the pedal, the gear or a command.
    bool brakeLightsOn_ = false;
    bool reverseLightsOn_ = false;
    engine::TaskHandle blink_;
    std::vector<engine::Ref<LightObject>> activeTurns_;
    TurnsStates currentTurnsState_ = TurnsStates::Off;
};

}  // namespace Vantor
