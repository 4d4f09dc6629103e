// A player who taps, drags and presses keys at random, through the real garage and race scenes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/scene/world.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// CI takes a short run; HOLESHOT_MONKEY_EVENTS asks for a long one.
int EventCount() {
    const char* asked = std::getenv("HOLESHOT_MONKEY_EVENTS");
    return asked ? std::atoi(asked) : 1500;
}

class Monkey {
public:
    Monkey(TestGame& game, uint32_t seed) : game_(game), random_(seed) {}

    // One random action, and the frames that follow it.
    void Act() {
        const Vec2 screen(game_.setup.size);
        const auto anywhere = [&] { return Vec2(Uniform(0, screen.x), Uniform(0, screen.y)); };
        const float choice = Uniform(0, 1);
        if (choice < 0.55f) {
            game_.TapAt(anywhere());
        } else if (choice < 0.7f) {
            game_.Drag(anywhere(), anywhere(), 1 + static_cast<int>(Uniform(0, 20)));
        } else if (choice < 0.9f) {
            constexpr Key keys[] = {Key::LeftShift, Key::LeftCtrl, Key::LeftAlt, Key::C,     Key::L,    Key::Q,
                                    Key::E,         Key::X,        Key::R,       Key::Space, Key::Enter};
            game_.Press(keys[static_cast<size_t>(Uniform(0, std::size(keys) - 0.01f))]);
        } else {
            game_.Advance(Uniform(0.1f, 3));
        }
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }

    TestGame& game_;
    std::mt19937 random_;
};

// A button that leads somewhere else is shown: the race, a window's close button, or a prize's claim.
bool HasAWayOut(TestGame& game) {
    for (const char* exit : {"RaceButton", "Close", "Done", "Claim"})
        if (game.IsShown(exit)) return true;
    return false;
}

}  // namespace

TEST(Monkey, RandomInputNeverCrashesNeverMakesABalanceNegativeAndAlwaysLeavesAWayOut) {
    TestGame game;
    game.OpenGarage({.items = {{items::Credits, 60'000}, {items::Gold, 400}, {items::StartBoxContainer, 2}},
                     .cars = {{items::Fiastro, {}}, {"Dunelle", {.e = 1}}}});
    Monkey monkey(game, 20261229);

    for (int event = 0; event < EventCount(); ++event) {
        monkey.Act();
        for (const auto& [item, count] : game.Inventory().inventory) ASSERT_GE(count, 0) << item << ", event " << event;

        const bool inGarage = game.World().Scenes().ActiveName() == scene_names::Garage;
        if (event % 25 != 0 || !inGarage || HasAWayOut(game)) continue;
        game.Advance(5);  // an animation or a loading screen may be in the way for a while
        if (game.World().Scenes().ActiveName() == scene_names::Garage) {
            ASSERT_TRUE(HasAWayOut(game)) << "no way out of the garage's screen after event " << event;
        }
    }
}
