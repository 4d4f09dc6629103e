/*
 * Races the cars of the catalogue down a straight strip to check that upgrades, well-timed shifts
 * and dearer cars pay off in seconds. Fit() turns a loaded car into one with a chosen set of
 * upgrades, Race() drives it flat out and returns its time, and the tests compare such times with
 * each other rather than with fixed numbers. A change to one car's data can therefore also fail
 * the comparison with a car that has it as rival.
 */
#include <gtest/gtest.h>

#include <bitset>

#include "engine/physics/physics_wheel.h"
#include "support/test_strip.h"

using namespace engine;
using namespace Vantor;

namespace {

struct Entry {
    const char* name;
    float distance;     // m
    const char* rival;  // the researchable car of its tier
};

const Entry Cars[] = {
    {"fiastro", 402},
    {"brisko", 402, "fiastro"},
    {"dunelle", 402, "fiastro"},
    {"marlow", 402},
    {"kessaro", 402, "marlow"},
    {"grullo", 805},
    {"sayuka", 805, "grullo"},
    {"mesquite", 805, "grullo"},
    {"aurelle", 805},
    {"vindra", 805, "aurelle"},
    {"talvera", 805},
    {"obsidra", 805, "talvera"},
    {"solarch", 805, "obsidra"},
};

// The values are bit numbers in Upgraded; ModuleCount has to stay last, since it sets the width of
// the set.
enum Module { Body, Tires, Transmission, Engine, Turbo, Intake, Nitrous, ModuleCount };
using Upgraded = std::bitset<ModuleCount>;  // a module is at its top level or at its lowest

const Upgraded Stock;
const Upgraded Full = ~Stock;

// A data file holds the fully upgraded car.
void Fit(CarController& car, Upgraded upgraded) {
    // Each missing upgrade makes the full values worse. Without both engine and intake the torque
    // is 0.75 * 0.9 = 0.675 of the full one.
    if (!upgraded[Body]) car.RB().SetMass(car.RB().Mass() * 1.3f);
    if (!upgraded[Transmission]) car.Gearbox.ChangeUpGearTime *= 1.6f;
    if (!upgraded[Engine]) car.Engine.MaxMotorTorque *= 0.75f;
    if (!upgraded[Intake]) car.Engine.MaxMotorTorque *= 0.9f;
    car.Engine.EnableTurbo = upgraded[Turbo];
    car.Engine.EnableBoost = upgraded[Nitrous];
    car.Engine.BoostAmount *= 1.5f;
    if (upgraded[Tires]) return;
    for (PhysicsWheel* wheel : car.Object().GetAllInChildren<PhysicsWheel>()) {
        FrictionCurve& curve = wheel->forwardFriction;
        // Slips and values shrink by the same factor, so that the curve keeps its proportions and
        // the order of its slips.
        for (float* value : {&curve.extremumSlip, &curve.extremumValue, &curve.asymptoteSlip, &curve.asymptoteValue}) {
            *value *= 0.68f;
        }
    }
}

// Passed as the shift speed, it leaves the changes to the gearbox; another value is the rpm above
// which Race() shifts up.
constexpr float Automatic = 0;

// The seconds to the line, with the nitrous fired from 100 m on.
float Race(const char* name, float distance, Upgraded upgraded, float shiftRpm = 6600) {
    TestStrip strip(name, [&](CarController& car) {
        Fit(car, upgraded);
        car.Gearbox.AutomaticGearBox = shiftRpm == Automatic;
    });
    CarController& car = strip.car;
    car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    const bool finished = strip.StepUntil(
        [&] {
            strip.driver.nitrous = strip.Position().z > 100;
            if (shiftRpm != Automatic && car.EngineRPM() > shiftRpm) car.NextGear();
            return strip.Position().z >= distance;
        },
        40);
    EXPECT_TRUE(finished) << name;
    EXPECT_LT(std::abs(strip.Position().x), 1) << name;
    // The last step ends past the line, so the time for the overshoot is taken off: 0.5 m at 50
    // m/s is 0.01 s. Otherwise the times would come in whole steps, too coarse for close
    // comparisons.
    return static_cast<float>(strip.World().Time().Now()) - (strip.Position().z - distance) / car.CurrentSpeed();
}

class CarBalance : public testing::TestWithParam<Entry> {
protected:
    float Time(Upgraded upgraded, float shiftRpm = 6600) const {
        return Race(GetParam().name, GetParam().distance, upgraded, shiftRpm);
    }
};

TEST_P(CarBalance, EveryUpgradeHelpsAStockCarAndAFinishedOne) {
    const float stock = Time(Stock);
    const float full = Time(Full);
    for (int module = 0; module < ModuleCount; ++module) {
        // Adds one upgrade to a stock car, then takes one from a full car. Equal times pass: a
        // part may gain nothing here, but must not cost time.
        EXPECT_LE(Time(Upgraded(Stock).set(module)), stock) << "module " << module;
        EXPECT_LE(full, Time(Upgraded(Full).reset(module))) << "module " << module;
    }
}

TEST_P(CarBalance, GoodShiftsBeatTheAutomaticGearboxAndEarlyOnesLoseToIt) {
    for (const Upgraded upgraded : {Stock, Full}) {
        const float automatic = Time(upgraded, Automatic);
        EXPECT_LT(Time(upgraded), automatic) << upgraded;
        EXPECT_GT(Time(upgraded, 5000), automatic) << upgraded;
    }
}

TEST_P(CarBalance, FullPowerOnStockTyresStaysInHandAndGetsThroughTheGears) {
    TestStrip strip(GetParam().name, [](CarController& car) {
        Fit(car, Upgraded(Full).reset(Tires));
        car.Gearbox.AutomaticGearBox = true;
        car.Object().SetPose({0.5f, 0, 0}, AngleAxis(2, UpAxis));
    });
    strip.driver.throttle = 1;
    float widest = 0;
    EXPECT_TRUE(strip.StepUntil([&] {
        const Vec3 aim = strip.car.Object().InverseTransformPoint(ForwardAxis * (strip.Position().z + 20));
        strip.driver.steering = std::atan2(aim.x, aim.z) * RadiansToDegrees / 45;
        strip.driver.nitrous = strip.Position().z > 5;
        widest = std::max(widest, std::abs(strip.Position().x));
        return strip.Position().z > GetParam().distance;
    }));
    EXPECT_LT(widest, 1.5f);
    EXPECT_GE(strip.car.CurrentGear(), 3);
}

TEST(CarBalanceAcrossCars, ACarThatCostsMoreIsSomewhatQuickerThanItsRival) {
    for (const Entry& entry : Cars) {
        if (!entry.rival) continue;
        for (const Upgraded upgraded : {Stock, Full}) {
            // Below 1 is quicker than the rival: against a rival's 10 s, a car has to take more
            // than 8.8 s and less than 9.9 s.
            const float ratio =
                Race(entry.name, entry.distance, upgraded) / Race(entry.rival, entry.distance, upgraded);
            EXPECT_LT(ratio, 0.99f) << entry.name << ' ' << upgraded;
            EXPECT_GT(ratio, 0.88f) << entry.name << ' ' << upgraded;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CarBalance, testing::ValuesIn(Cars),
                         [](const auto& car) { return car.param.name; });

}  // namespace
