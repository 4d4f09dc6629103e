#pragma once

#include "race/rig/camera_controller.h"
#include "race/rig/car_controller_input.h"
#include "race/rig/car_state_ui.h"
#include "race/rig/player_controller.h"
#include "support/test_game.h"
#include "vehicle/car/car_controller.h"

// The game's own rig and one car on endless asphalt, with no race to work the pedals. A phone shows all its controls.
class RigBench : public TestGame {
public:
    explicit RigBench(GameSetup gameSetup = {});

    Vantor::CarController& car;

    // Makes the rig, binds it to the car and runs its first frame.
    PlayerController& Bind();
    template <class T>
    T& Part() {
        return *engine::Ref(PlayerController::Instance->Object().GetInChildren<T>(engine::Search::IncludeInactive));
    }
    CarControllerInput& Input() { return Part<CarControllerInput>(); }
    CameraController& Camera() { return Part<CameraController>(); }
    CarStateUI& Dashboard() { return Part<CarStateUI>(); }

    void Finger(int id, engine::PointerPhase phase, engine::Vec2 at) { Send(engine::PointerEvent{id, phase, at}); }
    // Puts a finger on the widget and returns where.
    engine::Vec2 Hold(int id, std::string_view widget);
    // In first gear at full throttle.
    void Launch();

private:
    Vantor::CarController& BuildCar();
};
