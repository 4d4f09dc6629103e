#pragma once

#include <functional>

#include "race/game_controller.h"
#include "race/race_manager.h"
#include "support/test_game.h"
#include "vehicle/car/car_controller.h"

// How a scripted player drives.
struct DrivingStyle {
    float shiftRpm = 6600;
    float reaction = 0;       // s from reaching that to the key
    bool usesNitrous = true;  // from third gear on
    // Called after every frame.
    std::function<void()> watch;
};

inline Vantor::CarController& PlayerCar() {
    return *Vantor::GameController::Instance->PlayerCar1;
}
inline Vantor::CarController& BotCar() {
    return *Vantor::GameController::Instance->PlayerCar2;
}

// The open race, from the grid to the result window, with the keyboard. Undecided if it takes over a minute.
ResultCode DriveRace(TestGame& game, const DrivingStyle& style = {});

// Every module at one level.
CarUpgradeData AllModulesAt(int level);
