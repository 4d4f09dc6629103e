/*
 * Declares the car's input actions by name, ties each to a callback and offers them as one
 * collection per player. CarActionMap pairs each action name with a method of ICarInputActions,
 * and each collection builds such a map on itself. The two collections differ in the data file
 * they load, so code that finds actions by name, as CarControllerInput does, works with either.
 */
#pragma once

#include "race/rig/input_action_map.h"

// Has one callback for each action of CarActionMap. All are pure, so an implementer must define
// even those it ignores, and a new action needs an entry in both classes.
class ICarInputActions {
public:
    virtual ~ICarInputActions() = default;

    virtual void OnAcceleration(const engine::ActionContext&) = 0;
    virtual void OnBrakeReverse(const engine::ActionContext&) = 0;
    virtual void OnSteer(const engine::ActionContext&) = 0;
    virtual void OnPitch(const engine::ActionContext&) = 0;
    virtual void OnHandBrake(const engine::ActionContext&) = 0;
    virtual void OnNextGear(const engine::ActionContext&) = 0;
    virtual void OnPrevGear(const engine::ActionContext&) = 0;
    virtual void OnLights(const engine::ActionContext&) = 0;
    virtual void OnLeftTurnSignal(const engine::ActionContext&) = 0;
    virtual void OnRightTurnSignal(const engine::ActionContext&) = 0;
    virtual void OnAlarm(const engine::ActionContext&) = 0;
    virtual void OnResetCar(const engine::ActionContext&) = 0;
    virtual void OnRestoreCar(const engine::ActionContext&) = 0;
    virtual void OnChangeView(const engine::ActionContext&) = 0;
    virtual void OnViewDelta(const engine::ActionContext&) = 0;
    virtual void OnConnectTrailer(const engine::ActionContext&) = 0;
    virtual void OnBoost(const engine::ActionContext&) = 0;
    virtual void OnEnterExit(const engine::ActionContext&) = 0;
};

class CarActionMap : public InputActionMap<ICarInputActions> {
public:
    using InputActionMap::InputActionMap;

    // The fields are references to what Declare returns, set from top to bottom once the base
    // class is built. The string is the name that FindAction looks for, so renaming it here alone
    // breaks the lookup in BindActions.
    engine::InputAction& Acceleration = Declare("Acceleration", &IInputActions::OnAcceleration);
    engine::InputAction& BrakeReverse = Declare("BrakeReverse", &IInputActions::OnBrakeReverse);
    engine::InputAction& Steer = Declare("Steer", &IInputActions::OnSteer);
    engine::InputAction& Pitch = Declare("Pitch", &IInputActions::OnPitch);
    engine::InputAction& HandBrake = Declare("HandBrake", &IInputActions::OnHandBrake);
    engine::InputAction& NextGear = Declare("NextGear", &IInputActions::OnNextGear);
    engine::InputAction& PrevGear = Declare("PrevGear", &IInputActions::OnPrevGear);
    engine::InputAction& Lights = Declare("Lights", &IInputActions::OnLights);
    engine::InputAction& LeftTurnSignal = Declare("LeftTurnSignal", &IInputActions::OnLeftTurnSignal);
    engine::InputAction& RightTurnSignal = Declare("RightTurnSignal", &IInputActions::OnRightTurnSignal);
    engine::InputAction& Alarm = Declare("Alarm", &IInputActions::OnAlarm);
    engine::InputAction& ResetCar = Declare("ResetCar", &IInputActions::OnResetCar);
    engine::InputAction& RestoreCar = Declare("RestoreCar", &IInputActions::OnRestoreCar);
    engine::InputAction& ChangeView = Declare("ChangeView", &IInputActions::OnChangeView);
    engine::InputAction& ViewDelta = Declare("ViewDelta", &IInputActions::OnViewDelta);
    engine::InputAction& ConnectTrailer = Declare("ConnectTrailer", &IInputActions::OnConnectTrailer);
    engine::InputAction& Boost = Declare("Boost", &IInputActions::OnBoost);
    engine::InputAction& EnterExit = Declare("EnterExit", &IInputActions::OnEnterExit);
};

// The first player's car controls: the only collection a race uses.
class P1Input : public InputActionCollection {
public:
    explicit P1Input(engine::World& world) : InputActionCollection(world, "data/input/p1_input.json") {}

    // Members are built after the base class, so the collection is already constructed when the
    // map declares its actions on it.
    CarActionMap Input{*this};
};

// A second player's, on the numeric keypad.
class P2Input : public InputActionCollection {
public:
    explicit P2Input(engine::World& world) : InputActionCollection(world, "data/input/p2_input.json") {}

    // The same map as the first player's, so the action names are equal and only the bindings in
    // the file can differ.
    CarActionMap Input{*this};
};
