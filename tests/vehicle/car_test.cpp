/*
 * Drives whole cars on a test strip and checks how they behave: standing, launching, shifting,
 * braking, steering, crashing, resetting and running out of nitrous. A typical test picks a car by
 * name, adjusts it in a setup callback, sets the driver's controls, lets time pass and compares
 * speed, position, gear or event counts. The helpers at the top bring the car into common starting
 * states and count events. Most limits are tolerances around simulated results, but the last test
 * demands the same run bit for bit.
 */
#include <gmock/gmock.h>

#include <bit>

#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_strip.h"
#include "vehicle/ground/ground_entity.h"
#include "vehicle/settings.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;
using testing::ElementsAre;

namespace {

void MakeAutomatic(CarController& car) {
    car.Gearbox.AutomaticGearBox = true;
}

void Launch(TestStrip& strip) {
    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
}

// In neutral, with the wheels up to speed.
void Coast(TestStrip& strip, float speed) {
    // The velocity is forced before each of 25 steps, so the wheels are dragged up to road speed
    // while the car cannot slow down. The car moves forward meanwhile, so tests that measure
    // distance take their start point afterwards.
    for (int i = 0; i < 25; ++i) {
        strip.car.RB().SetVelocity(ForwardAxis * speed);
        strip.Step();
    }
}

// The last wheel stands for the driven axle in tests that look for wheelspin.
Wheel& RearWheel(TestStrip& strip) {
    return *strip.car.Wheels.back();
}

// The counter is shared between the caller and the handler, so the handler's copy stays valid even
// if the caller lets go of its own. The driver is the listener for the subscription.
template <class... Args>
std::shared_ptr<int> Count(Event<Args...>& event, TestStrip& strip) {
    const auto count = std::make_shared<int>(0);
    event.Subscribe(&strip.driver, [count](Args...) { ++*count; });
    return count;
}

TEST(Car, StandsLevelForAMinuteWithoutCreeping) {
    for (const char* name : {"fiastro", "obsidra"}) {
        TestStrip strip(name);
        strip.Advance(60);
        // The whole offset is measured, height included, so slow sinking fails the test just as
        // creeping does.
        EXPECT_LT(glm::length(strip.Position()), 0.001f) << name;
        EXPECT_LT(Angle(strip.car.Object().Up(), UpAxis), 0.05f) << name;
        // 0.5 is the middle of the suspension travel: at rest the springs carry the car with equal
        // room both ways.
        EXPECT_NEAR(RearWheel(strip).SuspensionPos(), 0.5f, 0.01f) << name;
        EXPECT_EQ(RearWheel(strip).RPM(), 0) << name;
        EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
    }
}

TEST(Car, HoldsOnASlopeOnlyWithTheHandbrake) {
    TestStrip strip("marlow");
    const Quat slope = Euler({-8, 0, 5});
    strip.ground.SetRotation(slope);
    // Car and ground get the same rotation, so the car starts flush with the slope and does not
    // drop onto it.
    strip.car.Object().SetRotation(slope);
    strip.driver.handBrake = true;
    // Four seconds for the suspension to settle. Only movement after that counts as creeping.
    strip.Advance(4);
    const Vec3 parked = strip.Position();
    strip.Advance(20);
    EXPECT_LT(glm::distance(strip.Position(), parked), 0.01f);

    strip.driver.handBrake = false;
    strip.Advance(3);
    // Rolling backwards shows that the handbrake, and not the tyres' grip alone, had been holding
    // the car.
    EXPECT_EQ(strip.car.VehicleDirection(), -1);
}

TEST(Car, AStrongOneLaunchesWithWheelspinUnlessTractionControlStepsIn) {
    const auto spinningSteps = [](const char* name, float tcs) {
        TestStrip strip(name, [&](CarController& car) { car.Steer.TCS = tcs; });
        Launch(strip);
        int steps = 0;
        for (int i = 0; i < 60; ++i) {
            strip.Step();
            // Adds 1 for each step with slip, so the result is out of 60.
            steps += RearWheel(strip).HasForwardSlip();
        }
        EXPECT_GT(strip.car.CurrentSpeed(), 4) << name;
        // Tyre heat must agree with slip both ways: none without wheelspin, some after it.
        EXPECT_EQ(RearWheel(strip).WheelTemperature() > 0, steps > 0) << name;
        return steps;
    };
    EXPECT_EQ(spinningSteps("brisko", 0), 0);
    EXPECT_GT(spinningSteps("mesquite", 0), 30);
    EXPECT_LT(spinningSteps("mesquite", 1), 10);
}

TEST(Car, AManualGearboxStaysOnTheLimiterAndPulsesOncePerGear) {
    // With a probability of 1, backfires show that the limiter is at work even where no pulse is
    // raised.
    TestStrip strip("brisko", [](CarController& car) { car.Engine.ProbabilityBackfire = 1; });
    CarController& car = strip.car;
    const auto pulses = Count(car.OnCutOffTriggered, strip);
    const auto backfires = Count(car.BackFireAction, strip);
    strip.driver.throttle = 1;
    // Three seconds at full throttle in neutral: the limiter cuts in, yet it must not raise the
    // pulse.
    strip.Advance(3);
    EXPECT_GT(*backfires, 3);
    EXPECT_EQ(*pulses, 0) << "not in neutral";
    EXPECT_EQ(car.CurrentGear(), 0);

    // Ten seconds on the limiter in each gear give one pulse per gear, so the running total equals
    // the gear number: 1 after first, 2 after second.
    for (const int gear : {1, 2}) {
        car.NextGear();
        strip.Advance(10);
        // Turns wheel speed into engine speed. The ratios are stored from first gear at index 0,
        // hence gear - 1.
        const float ratio = car.Gearbox.GearsRatio[gear - 1] * car.Gearbox.MainRatio;
        EXPECT_EQ(car.CurrentGear(), gear);
        EXPECT_EQ(*pulses, gear);
        EXPECT_GT(RearWheel(strip).RPM() * ratio, car.Engine.TargetCutOffRPM);
        EXPECT_LT(RearWheel(strip).RPM() * ratio, car.MaxRPM() + 400);
    }
}

TEST(Car, AShiftCutsTheDriveAndDropsRequestsUntilItEnds) {
    TestStrip strip("dunelle");
    CarController& car = strip.car;
    std::vector<int> gears;
    car.OnChangeGearAction.Subscribe(&strip.driver, [&](int gear) { gears.push_back(gear); });
    strip.driver.throttle = 1;
    car.NextGear();
    // The shift is still under way after 0.2 s. Its gear has already been announced, but no drive
    // reaches the wheels, so the car has not moved.
    strip.Advance(0.2f);
    car.NextGear();
    car.PrevGear();
    EXPECT_THAT(gears, ElementsAre(1));
    EXPECT_LT(car.CurrentSpeed(), 0.001f);

    // Seven requests each way are more than there are gears. The surplus ones at fourth and at
    // reverse must raise no event, and the gap of 0.5 s lets each shift finish.
    for (const auto shift : {&CarController::NextGear, &CarController::PrevGear}) {
        for (int i = 0; i < 7; ++i) {
            strip.Advance(0.5f);
            (car.*shift)();
        }
    }
    // The two requests made during the first shift are absent here too, so they were dropped and
    // not held back for later.
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0, -1));
}

TEST(Car, AnAutomaticGoesUpAndDownTheGearsAndReversesOnTheBrakePedal) {
    TestStrip strip("brisko", MakeAutomatic);
    CarController& car = strip.car;
    std::vector<int> gears;
    car.OnChangeGearAction.Subscribe(&strip.driver, [&](int gear) { gears.push_back(gear); });
    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return car.CurrentSpeed() > 25; }));
    EXPECT_THAT(gears, ElementsAre(1, 2, 3));

    // Holding the brake first slows the car down through the gears. Once it has stopped, the same
    // pedal selects reverse and drives it backwards.
    strip.driver.throttle = 0;
    strip.driver.brake = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return car.VehicleDirection() == -1 && car.CurrentSpeed() > 5; }));
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 2, 1, 0, -1));
    // Straight backwards can come out as 180 or -180, so the sign is dropped.
    EXPECT_NEAR(std::abs(car.VelocityAngle()), 180, 1);
}

TEST(Car, BrakesToRestAndAbsKeepsTheWheelsTurning) {
    for (const float abs : {0.0f, 1.0f}) {
        TestStrip strip("marlow", [&](CarController& car) { car.Steer.ABS = abs; });
        Coast(strip, 40);
        const float start = strip.Position().z;
        strip.driver.brake = 1;
        bool locked = false;
        bool released = false;
        ASSERT_TRUE(strip.StepUntil([&] {
            // Stopped wheels count as locked only above a speed of 10, because they stand still at
            // the end of a normal stop as well. Both flags gather over the whole stop.
            locked |= strip.car.CurrentSpeed() > 10 && RearWheel(strip).RPM() == 0;
            released |= strip.car.ABSIsActive();
            return strip.car.CurrentSpeed() < 0.01f;
        }));
        EXPECT_EQ(locked, abs == 0);
        EXPECT_EQ(released, abs > 0);
        // Stopping from 40 within 110 needs a mean deceleration of at least 40 * 40 / (2 * 110),
        // about 7.3. The sideways check after it catches a car that swerves while braking.
        EXPECT_LT(strip.Position().z - start, 110);
        EXPECT_LT(std::abs(strip.Position().x), 0.5f);
    }
}

TEST(Car, BothPedalsAtAStandstillSpinTheDriveWheelsAgainstTheOthers) {
    TestStrip strip("mesquite");
    // The brake is held for two seconds first, so the throttle is added with the car already at
    // rest.
    strip.driver.brake = 1;
    strip.Advance(2);
    Launch(strip);
    strip.Advance(1);
    // The brake keeps the front wheel at exactly zero while engine torque overcomes it at the
    // back.
    EXPECT_EQ(strip.car.Wheels.front()->RPM(), 0);
    EXPECT_TRUE(RearWheel(strip).HasForwardSlip());
}

TEST(Car, SteersBothWaysAndItsModelsFollow) {
    for (const float side : {-1.0f, 1.0f}) {
        TestStrip strip("marlow");
        // The camera rides on the car, so the car stays in view through the turn while its models
        // are being checked.
        AddMainCamera(strip.car.Object()).Object().SetLocalPosition({0, 1, -6});
        Coast(strip, 15);
        // Multiplying by side turns left into right, so one set of limits serves both directions.
        strip.driver.steering = side * 0.5f;
        strip.Advance(1.5f);
        const SceneObject& body = strip.car.Object();
        EXPECT_GT(side * strip.Position().x, 3);
        EXPECT_GT(side * Yaw(body.Rotation()), 20);
        EXPECT_LT(Angle(body.Up(), UpAxis), 6) << "it leans, and no more";
        // In the car's own axes a wheel steered right has its right-hand side pointing slightly
        // backwards, which makes z negative. For a left turn the sign flips and side flips it
        // back.
        EXPECT_LT(side * body.InverseTransformDirection(strip.car.Wheels[0]->WheelView->Right()).z, -0.05f);
        EXPECT_GT(side * (strip.car.SteerWheel->LocalRotation() * UpAxis).x, 0.1f);
    }
}

TEST(Car, MeasuresSpeedDirectionAndSlide) {
    const struct {
        Vec3 velocity;
        float angle;
        int direction;
    } cases[] = {{{0, 0, 30}, 0, 1},
                 {{10, 0, 10}, 45, 1},
                 {{-10, 0, -10}, -135, -1},
                 {{0.9f, 0, 0}, 90, 0},
                 {{0.05f, 0, 0}, 0, 0}};
    for (const auto& c : cases) {
        TestStrip strip("marlow");
        strip.car.RB().SetVelocity(c.velocity);
        strip.Step();
        EXPECT_NEAR(strip.car.VelocityAngle(), c.angle, 0.01f);
        EXPECT_EQ(strip.car.VehicleDirection(), c.direction);
        EXPECT_FLOAT_EQ(strip.car.SpeedInHour(), glm::length(c.velocity) * 3.6f);
        // The unit is changed without another step, so the speed must be converted when it is read
        // and not stored in one unit.
        B::GameSettings(strip.World()).EnumMeasurementSystem = MeasurementSystem::Mile;
        EXPECT_FLOAT_EQ(strip.car.SpeedInHour(), glm::length(c.velocity) * 2.236936f);
    }
}

TEST(Car, MeasuresItsBoundsInItsOwnAxes) {
    // Turned by 50 degrees to tell the car's axes from the world's. A box 2 wide and 4.5 long
    // would measure about 2 * 0.64 + 4.5 * 0.77 = 4.7 across in world axes, far from the 2
    // expected here.
    TestStrip strip("marlow", [](CarController& car) { car.Object().SetPose({50, 0, 9}, AngleAxis(50, UpAxis)); });
    const engine::Bounds& bounds = strip.car.Bounds();
    EXPECT_NEAR(bounds.Size().x, 2, 0.25f);
    EXPECT_NEAR(strip.car.Size(), 4.5f, 0.5f);
    EXPECT_NEAR(strip.car.Object().Find("FinishTrigger")->LocalPosition().z, bounds.max.z, 0.05f);
    EXPECT_EQ(strip.car.BaseViews.at(0)->Object().name, "Body");

    const int layer = B::GameSettings(strip.World()).LayerForAiDetection;
    // Shot straight down from 9 above the car on the detection layer alone. It must meet a shape
    // of the car's own body, level with the top of the measured bounds.
    const auto hit = strip.Service<Physics>().Raycast({{50, 9, 9}, -UpAxis, 20}, LayerMask::Of(layer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, &strip.car.RB());
    EXPECT_NEAR(hit->point.y, bounds.max.y, 0.01f);
}

TEST(Car, LandsFromAResetUprightInNeutralWithoutTouchingTheGround) {
    for (const char* name : {"fiastro", "mesquite", "solarch"}) {
        TestStrip strip(name);
        CarController& car = strip.car;
        const auto hits = Count(car.CollisionAction, strip);
        Launch(strip);
        strip.Advance(2);
        strip.driver.throttle = 0;
        const Vec3 place = strip.Position();
        // A roll of 170 degrees leaves the car almost on its roof. The reset must clear pitch and
        // roll but keep the heading of 30.
        car.Object().SetPose(place, Euler({20, 30, 170}));
        car.ResetVehicle();
        EXPECT_EQ(car.CurrentGear(), 0);
        EXPECT_EQ(car.EngineRPM(), car.MinRPM());
        // The car is lifted by 2 and then falls, so it is still off the ground 0.2 s later.
        EXPECT_NEAR(strip.Position().y, place.y + 2, 0.001f);
        strip.Advance(0.2f);
        EXPECT_FALSE(car.VehicleIsGrounded());

        strip.Advance(4);
        // Counting began before the launch, so neither the overturned pose nor the landing may
        // register as a collision.
        EXPECT_EQ(*hits, 0) << name;
        EXPECT_LT(glm::distance(strip.Position(), place), 0.02f) << name;
        EXPECT_NEAR(Yaw(car.Object().Rotation()), 30, 1) << name;
        EXPECT_NEAR(strip.Position().y, 0, 0.005f) << name;
    }
}

TEST(Car, RelaysACrash) {
    TestStrip strip("marlow");
    SceneObject& wall = strip.Scene().AddChild("Wall");
    wall.SetPosition({0, 0, 25});
    // 4 deep and centred at 25, so its near face is at 23. The car's origin must stay short of
    // 21.5, since its nose reaches the wall first.
    wall.Add<BoxCollider>().size = {20, 10, 4};
    float impactSpeed = 0;
    strip.car.CollisionAction.Subscribe(&strip.driver, [&](VehicleController&, const Collision& collision) {
        // Driving towards +z gives a negative relative z, hence the minus. The largest value is
        // kept because later contacts of the same crash are slower.
        impactSpeed = std::max(impactSpeed, -collision.relativeVelocity.z);
    });
    Coast(strip, 20);
    strip.Advance(2);
    EXPECT_NEAR(impactSpeed, 20, 1);
    EXPECT_LT(strip.Position().z, 21.5f);
}

TEST(Car, PullsAsTurboNitrousGovernorEngineHealthAndGroundAllow) {
    const auto speedAfter = [](const std::function<void(TestStrip&)>& change) {
        TestStrip strip("brisko");
        // The nitrous button is held in each run, the plain one included, so the gain in the boost
        // run comes from EnableBoost and not from the button.
        strip.driver.nitrous = true;
        // The change is applied once the strip is built and before gear and throttle are set, so
        // the full four seconds run under it.
        change(strip);
        strip.car.SetCurrentGear(2);
        strip.driver.throttle = 1;
        strip.Advance(4);
        return strip.car.CurrentSpeed();
    };
    const float plain = speedAfter([](TestStrip&) {});
    EXPECT_GT(speedAfter([](TestStrip& s) { s.car.Engine.EnableTurbo = true; }), plain * 1.02f);
    EXPECT_GT(speedAfter([](TestStrip& s) { s.car.Engine.EnableBoost = true; }), plain * 1.15f);
    // Allows 5.6 to 6.0: the governor must hold the car close under its limit without letting it
    // past.
    EXPECT_NEAR(speedAfter([](TestStrip& s) { s.car.Engine.SpeedLimit = 6; }), 5.8f, 0.2f);
    EXPECT_LT(speedAfter([](TestStrip& s) { s.car.EngineDamageableObject->SetDamage(60); }), plain * 0.4f);
    EXPECT_LT(speedAfter([](TestStrip& s) { s.car.BlockControl = true; }), 0.001f);
    EXPECT_LT(speedAfter([](TestStrip& s) { s.driver.Destroy(); }), 0.001f);
}

TEST(Car, HasLessGripOnSand) {
    TestStrip strip("brisko");
    // The ground type is attached to the strip itself after it was built, so the wheel has to look
    // up what it stands on while driving.
    strip.ground.Add<ObjectGroundEntity>().GroundType = GroundType::Sand;
    Launch(strip);
    strip.Advance(0.1f);
    EXPECT_EQ(RearWheel(strip).CurrentGroundConfig().GroundType, GroundType::Sand);
    EXPECT_LT(RearWheel(strip).PhysicsWheel().forwardFriction.stiffness, 0.7f);
}

TEST(Car, NitrousDrainsOnlyWhileItIsHeldAndIsNeverRefilled) {
    TestStrip strip("brisko", [](CarController& car) {
        car.Engine.EnableBoost = true;
        // Drains by 1 for each second held: 0.2 s takes 0.45 down to 0.25. The reset and a second
        // without the button must leave that figure alone.
        car.Engine.BoostAmount = 0.45f;
    });
    strip.driver.nitrous = true;
    strip.Advance(0.2f);
    EXPECT_TRUE(strip.car.InBoost());
    strip.driver.nitrous = false;
    strip.car.ResetVehicle();
    strip.Advance(1);
    EXPECT_NEAR(strip.car.BoostAmount(), 0.25f, 0.001f);
    strip.driver.nitrous = true;
    strip.Advance(1);
    // A full second would use four times what is left. The amount must stop at exactly 0, and the
    // boost ends although the button is still down.
    EXPECT_EQ(strip.car.BoostAmount(), 0);
    EXPECT_FALSE(strip.car.InBoost());
}

TEST(Car, TheThrottleCranksAStoppedEngineAndADeadOneNeverCatches) {
    TestStrip strip("marlow", [](CarController& car) { car.StartEngineInAwake = false; });
    CarController& car = strip.car;
    const auto cranks = Count(car.OnStartEngineAction, strip);
    // Half throttle is not enough to start the crank, so a light touch leaves a stopped engine
    // alone.
    strip.driver.throttle = 0.5f;
    strip.Advance(1);
    EXPECT_EQ(*cranks, 0);

    strip.driver.throttle = 1;
    // A quarter of idle after 0.26 s would mean about a second at a steady climb, yet the engine
    // runs by 0.56 s, so the revs do not rise evenly.
    strip.Advance(0.26f);
    EXPECT_NEAR(car.EngineRPM(), car.MinRPM() / 4, 30);
    strip.Advance(0.3f);
    EXPECT_TRUE(car.EngineIsOn());
    EXPECT_EQ(*cranks, 1);

    // The throttle is still fully open, so the dead engine keeps being cranked: at least four more
    // attempts in three seconds, and none of them catches.
    car.EngineDamageableObject->Kill();
    car.StopEngine();
    strip.Advance(3);
    EXPECT_FALSE(car.EngineIsOn());
    EXPECT_GT(*cranks, 4);
}

TEST(Car, EnteringItMakesOneRigAndHandsItTheCar) {
    struct Rig : Component, IPlayerRig {
        void EnterInCar(CarController& entered) override { car = &entered; }
        void ExitFromCar() override { car = nullptr; }
        CarController* car = nullptr;
    };
    TestStrip strip("marlow");
    B::ResourcesSettings(strip.World()).PlayerControllerTemplate = [](SceneObject& parent) -> SceneObject& {
        return parent.AddInactiveChild("Rig").Add<Rig>().Object();
    };
    // Entering twice must reuse the first rig and not build a second one from the template.
    strip.car.EnterInCar();
    strip.car.EnterInCar();
    const auto rigs = strip.Scene().GetAllInChildren<Rig>();
    ASSERT_EQ(rigs.size(), 1u);
    EXPECT_EQ(rigs[0]->car, &strip.car);
    strip.car.ExitFromCar();
    EXPECT_EQ(rigs[0]->car, nullptr);
}

TEST(Car, TheSameSeedGivesTheSameRunToTheBitAtAnyFrameRate) {
    struct Recorder : Component {
        void FixedUpdate(float) override {
            const auto& car = *Object().Get<CarController>();
            for (const float value : {Object().Position().x, Object().Position().z, car.EngineRPM()}) {
                // Stored as raw bits, so the comparison allows no rounding difference at all, not
                // even between 0 and -0.
                trace.push_back(std::bit_cast<uint32_t>(value));
            }
        }
        std::vector<uint32_t> trace;
    };
    const auto run = [](float frameTime) {
        TestStrip strip("mesquite", MakeAutomatic);
        auto& trace = strip.car.Object().Add<Recorder>().trace;
        // Adds a marker between the samples, so a backfire that comes at another moment shifts the
        // trace and fails the comparison.
        strip.car.BackFireAction.Subscribe(&strip.driver, [&] { trace.push_back(0); });
        strip.frameTime = frameTime;
        strip.driver.throttle = 1;
        strip.driver.steering = 0.2f;
        strip.Advance(12);
        // Different frame times may fit a different number of fixed steps into 12 seconds, so the
        // traces are cut to a common length. The vector is returned by value, which copies it
        // before the strip that owns it is gone.
        trace.resize(1500);
        return trace;
    };
    const auto first = run(0.02f);
    EXPECT_EQ(run(0.02f), first);
    // Frames of 1/144 s do not line up with those of 0.02 s, so physics and chance must depend on
    // fixed steps and not on frames.
    EXPECT_EQ(run(1.0f / 144), first);
}

}  // namespace
