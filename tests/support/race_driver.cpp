/*
 * Plays a race frame by frame, reading the state of the player's car and sending key events, until
 * the race has a result or 60 seconds of game time have passed.
 */
#include "support/race_driver.h"

#include <limits>

using namespace engine;

ResultCode DriveRace(TestGame& game, const DrivingStyle& style) {
    const RaceManager& race = *RaceManager::Instance;
    const Clock& clock = game.World().Time();
    auto& input = game.Service<Input>();
    const double deadline = clock.Now() + 60;
    constexpr double NoShift = std::numeric_limits<double>::infinity();
    double shiftTime = NoShift;  // when the next shift is due

    game.Press(Key::LeftShift);
    while (race.Result() == ResultCode::Undecided && clock.Now() < deadline) {
        const auto& car = PlayerCar();
        // Infinity marks that no shift is due, so the car is looked at again only after the last
        // shift was sent. With a reaction of 0 the shift goes out in this same pass.
        if (shiftTime == NoShift && !car.InChangeGear() && car.EngineRPM() > style.shiftRpm)
            shiftTime = clock.Now() + style.reaction;
        if (clock.Now() >= shiftTime) {
            input.Send(KeyEvent{Key::LeftShift, true});
            input.Send(KeyEvent{Key::LeftShift, false});
            shiftTime = NoShift;
        }
        if (style.usesNitrous && car.CurrentGear() >= 3) input.Send(KeyEvent{Key::LeftAlt, true});
        game.Step();
        if (style.watch) style.watch();
    }
    // Lets go of the nitrous key, which the loop only ever presses.
    game.Send(KeyEvent{Key::LeftAlt, false});
    return race.Result();
}

CarUpgradeData AllModulesAt(int level) {
    return {level, level, level, level, level, level, level};
}
