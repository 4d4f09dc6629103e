/*
 * Drives whole races from start to finish and judges them by result, times, lane keeping and
 * damage. Race() opens a game with the given car and upgrade level, lets DriveRace() play the
 * player in a given style and returns an Outcome. It also checks the log and both cars for damage,
 * so these checks apply to all the tests here. The parameterised suites repeat this for a list of
 * car names.
 */
#include <gmock/gmock.h>

#include "scenes/race/desert_strip.h"
#include "support/race_driver.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/vehicle_damage_controller.h"

using namespace engine;

namespace {

struct Outcome {
    ResultCode result;
    float playerTime;
    float botTime;
    float laneError;  // m, the worst of either car
};

// Not a dent, and every part whole.
bool Undamaged(Vantor::CarController& car) {
    const auto& damage = *car.Object().Get<Vantor::VehicleDamageController>();
    // A damageable mesh counts as dented as soon as its Mesh is set.
    const bool dented = std::ranges::any_of(damage.DamageableMeshes(), [](const auto& mesh) { return mesh.Mesh; });
    const bool hurt = std::ranges::any_of(damage.DamageableObjects(),
                                          [](const auto& part) { return part.Object->HealthPercent() < 1; });
    // A damage controller that is not running would record nothing, so it must not pass as
    // undamaged.
    return damage.IsRunning() && !dented && !hurt;
}

Outcome Race(const std::string& car, int level, DrivingStyle style = {}, float frameTime = Clock::FixedStep) {
    TestGame game;
    game.frameTime = frameTime;
    game.OpenRace({.cars = {{car, AllModulesAt(level)}}});
    float laneError = 0;
    // Called while DriveRace() runs, it keeps the largest distance of either car from its lane. It
    // replaces any watch the caller put in the style, and it refers to a local, so it must not be
    // used after this function returns.
    style.watch = [&] {
        laneError = std::max({laneError, std::abs(PlayerCar().RB().Position().x - strip::PlayerLane),
                              std::abs(BotCar().RB().Position().x - strip::BotLane)});
    };
    const ResultCode result = DriveRace(game, style);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
    EXPECT_TRUE(Undamaged(PlayerCar())) << car;
    EXPECT_TRUE(Undamaged(BotCar())) << car;
    return {result, RaceManager::Instance->PlayerRun().time, RaceManager::Instance->BotRun().time, laneError};
}

using EveryCar = testing::TestWithParam<std::string>;
using IdenticalCars = testing::TestWithParam<std::string>;

// GoogleTest accepts only letters, digits and underscores in these names, so a car name with a
// space or a hyphen would not work here.
std::string CarName(const testing::TestParamInfo<std::string>& car) {
    return car.param;
}

}  // namespace

TEST_P(EveryCar, FinishesInItsLaneAndSoDoesItsBot) {
    // The lowest and the highest upgrade level, so that both the slowest and the fastest form of a
    // car must hold its lane.
    for (const int level : {0, UpgradeData::MaxLevel}) {
        const Outcome outcome = Race(GetParam(), level);
        EXPECT_NE(outcome.result, ResultCode::Undecided) << level;
        EXPECT_LT(outcome.laneError, 0.5f) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryCar,
                         testing::Values("Fiastro", "Brisko", "Dunelle", "Marlow", "Kessaro", "Grullo", "Sayuka",
                                         "Mesquite", "Aurelle", "Vindra", "Talvera", "Obsidra", "Solarch"),
                         CarName);

TEST_P(IdenticalCars, GoodShiftsWithNitrousWinAndSloppyOnesLose) {
    for (const int level : {0, UpgradeData::MaxLevel}) {
        EXPECT_EQ(Race(GetParam(), level).result, ResultCode::Win) << level;
        // The same car loses through the driving alone, once by reacting late and once by shifting
        // at 4800 rpm.
        EXPECT_EQ(Race(GetParam(), level, {.reaction = 1.5f}).result, ResultCode::Defeat) << level;
        EXPECT_EQ(Race(GetParam(), level, {.shiftRpm = 4800}).result, ResultCode::Defeat) << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Tiers, IdenticalCars, testing::Values("Fiastro", "Marlow", "Grullo", "Aurelle", "Talvera"),
                         CarName);

TEST(WholeRace, TheTimesDependOnTheFrameRateNoMoreThanTheFrameOfAnInput) {
    // Run at the default frame time, which equals the physics step.
    const Outcome reference = Race("Marlow", 3);
    for (const float framesPerSecond : {24.0f, 144.0f}) {
        const Outcome outcome = Race("Marlow", 3, {}, 1 / framesPerSecond);
        EXPECT_NEAR(outcome.botTime, reference.botTime, 1.5f * Clock::FixedStep) << framesPerSecond;
        // The player's inputs can only land on a frame, which lasts about 0.042 s at 24 frames per
        // second, so the player is allowed nearly two of them. The bot is held to one and a half
        // physics steps.
        EXPECT_NEAR(outcome.playerTime, reference.playerTime, 0.08f) << framesPerSecond;
    }
}
