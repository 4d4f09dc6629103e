/*
 * Rides a motorcycle built in code through standing, turning, crashing, flying and reversing, and
 * checks its lean, speed and crash state. Build() makes an inactive bike with its settings, points
 * and two wheels; the constructor then adds a driver and the ground and switches the bike on, so
 * that the controller starts up with everything in place. A test sets the driver's inputs,
 * advances the app and reads the controller and its body.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "support/test_strip.h"
#include "vehicle/bike/bike_controller.h"
#include "vehicle/car_data.h"

using namespace engine;
using namespace Vantor;

namespace {

// A motorcycle of 250 kg with a small car's engine and gearbox, on endless asphalt. A frame is one physics step.
class BikeTest : public testing::Test {
protected:
    // The members are initialised in the order of their declaration: the app, the bike that
    // Build() puts in its scene, then the driver on that bike.
    BikeTest() : bike(Build()), driver(bike.Object().Add<TestDriver>()) {
        app.frameTime = Clock::FixedStep;
        app.Scene().AddChild("Ground").Add<PlaneCollider>();
        bike.Object().SetActive(true);
    }

    BikeController& Build() {
        const CarData data = ReadCarData(app.Service<Assets>(), "data/cars/fiastro.json");
        SceneObject& root = app.Scene().AddInactiveChild("Bike");
        root.Add<RigidBody>().SetMass(250);
        auto& bike = root.Add<BikeController>();
        bike.Engine = data.engine;
        bike.Engine.MaxMotorTorque = 60;
        bike.Gearbox = data.gearbox;
        bike.Gearbox.AutomaticGearBox = true;
        bike.Steer = data.steer;
        bike.StartEngineInAwake = true;
        bike.Bike.SpeedRollAngle = {{0, 0}, {5, 15}, {15, 30}, {30, 35}};
        bike.Bike.RollAngualrLimit = {{0, 0}, {2, 1}, {10, 5}, {45, 10}};

        const auto point = [&](std::string name, Vec3 position, SceneObject* parent = nullptr) -> SceneObject& {
            SceneObject& object = (parent ? *parent : root).AddChild(std::move(name));
            object.SetLocalPosition(position);
            return object;
        };
        bike.COM = point("COM", {0, 0.55f, 0});
        bike.FrontComPosition = point("FrontCom", {0, 0.5f, 0.4f});
        bike.RearComPosition = point("RearCom", {0, 0.5f, -0.4f});
        point("Frame", {0, 0.85f, 0}).Add<BoxCollider>().size = {0.3f, 0.5f, 1.4f};
        bike.Handlebar = point("Handlebar", {0, 1.05f, 0.55f});
        bike.FrontFork = point("FrontFork", {0, 0.32f, 0.7f}, bike.Handlebar.Get());
        bike.RearFork = point("RearFork", {0, 0.45f, -0.2f});
        // The front wheel comes first, so that Wheels[0] is the one that steers; the rear one
        // drives.
        for (const float z : {0.7f, -0.7f}) {
            SceneObject& mount = point(z > 0 ? "FrontWheel" : "RearWheel", {0, 0.32f, z});
            mount.Add<PhysicsWheel>().center = UpAxis * 0.1f;
            auto& wheel = mount.Add<BikeWheel>();
            wheel.SteerPercent = z > 0 ? 1 : 0;
            wheel.DriveWheel = z < 0;
            wheel.MaxBrakeTorque = 800;
            wheel.WheelView = mount.AddChild("View");
            bike.Wheels.emplace_back(wheel);
        }
        return bike;
    }

    // Degrees of the frame from upright.
    float Tilt() const { return Angle(bike.Object().Up(), UpAxis); }

    TestApp app;
    BikeController& bike;
    TestDriver& driver;
};

TEST_F(BikeTest, StaysUpRidesStraightAndLeansIntoATurn) {
    // Build() leaves RearForkParent unset; the controller provides it at start-up and hangs the
    // fork under it.
    EXPECT_NE(bike.RearForkParent, nullptr);
    EXPECT_EQ(bike.RearFork->Parent(), bike.RearForkParent.Get());
    app.Advance(2);
    EXPECT_LT(Tilt(), 2) << "it stands";

    driver.throttle = 1;
    app.Advance(4);
    EXPECT_GT(bike.CurrentSpeed(), 8);
    EXPECT_LT(Tilt(), 3);
    EXPECT_LT(std::abs(bike.Object().Position().x), 0.5f);

    const float heading = Yaw(bike.Object().Rotation());
    driver.steering = 0.4f;
    app.Advance(2);
    // A roll to the right is negative, while yaw grows to the right.
    EXPECT_LT(bike.CurrentRoll(), -6) << "it leans right into a right turn";
    EXPECT_GT(Yaw(bike.Object().Rotation()) - heading, 20);
    // The right axis of a frame that leans by 6 degrees points down by sin 6° = 0.10, so this is
    // the same lean read from the body.
    EXPECT_LT(bike.Object().Right().y, -0.1f) << "its frame is down on the right";
    EXPECT_GT(bike.Wheels[0]->Object().LocalPosition().x, 0) << "the wheels shift under the lean";
    EXPECT_FALSE(bike.InCrash());

    driver.steering = 0;
    app.Advance(3);
    EXPECT_LT(Tilt(), 3) << "it straightens up";
    EXPECT_FALSE(bike.InCrash());
    EXPECT_TRUE(bike.VehicleIsGrounded());
}

TEST_F(BikeTest, CrashesIntoAWallFallsAndIsResetUpright) {
    SceneObject& wall = app.Scene().AddChild("Wall");
    wall.SetPosition({0, 0, 40});
    wall.Add<BoxCollider>().size = {20, 4, 2};
    int crashes = 0;
    bike.OnCrashAction.Subscribe(&driver, [&] { ++crashes; });
    driver.throttle = 1;
    ASSERT_TRUE(app.StepUntil([&] { return bike.InCrash(); }, 20));
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(bike.BlockControl);
    // The throttle is held all this time, so zero acceleration comes from the blocked controls.
    // The fall to the ground must not count as another crash.
    app.Advance(4);
    EXPECT_EQ(bike.CurrentAcceleration(), 0) << "the rider has let go";
    EXPECT_EQ(crashes, 1);
    EXPECT_GT(Tilt(), 45) << "it lies on its side";

    driver.throttle = 0;
    // The wall goes before the reset, so that the upright bike cannot touch it again.
    wall.Destroy();
    bike.ResetVehicle();
    EXPECT_FALSE(bike.InCrash());
    EXPECT_FALSE(bike.BlockControl);
    app.Advance(3);
    EXPECT_LT(Tilt(), 3);
    EXPECT_TRUE(bike.VehicleIsGrounded());
    EXPECT_FALSE(bike.InCrash()) << "the landing is no crash";
}

TEST_F(BikeTest, InTheAirTheRiderPitchesAndTurnsIt) {
    // From 30 m up, half a second of free fall takes about 1.2 m, so the bike is still far from
    // the ground.
    bike.Object().SetPosition({0, 30, 0});
    driver.pitch = 1;
    driver.steering = -1;
    app.Advance(0.5f);
    ASSERT_FALSE(bike.VehicleIsGrounded());
    // Pitch is read about the bike's own side axis, where positive is nose down; the turn is read
    // about the world's vertical, where negative is left.
    const Vec3 spin = bike.Object().InverseTransformDirection(bike.RB().AngularVelocity());
    EXPECT_GT(spin.x, 0.3f) << "the nose goes down";
    EXPECT_LT(bike.RB().AngularVelocity().y, -0.3f) << "it turns left";
    EXPECT_FALSE(bike.InCrash());
}

TEST_F(BikeTest, BackingOffTooFastThrowsTheRider) {
    app.Advance(1);
    // The speed is set again before each step, since the physics may slow the bike before the
    // crash is noticed.
    for (int i = 0; i < 5 && !bike.InCrash(); ++i) {
        bike.RB().SetVelocity(-ForwardAxis * (bike.Bike.MaxReverseSpeedForCrash + 1));
        app.Step();
    }
    EXPECT_TRUE(bike.InCrash());
}

TEST_F(BikeTest, InReverseItRollsBackAtTheSpeedOfTheBrakePedal) {
    app.Advance(1);
    // In reverse gear the brake pedal drives: the bike has to settle at TargetReverseSpeed
    // backwards, a negative z in its own frame, without setting off the crash of the test above.
    bike.SetCurrentGear(-1);
    driver.brake = 1;
    app.Advance(3);
    EXPECT_NEAR(bike.Object().InverseTransformDirection(bike.RB().Velocity()).z, -bike.Bike.TargetReverseSpeed, 0.3f);
    EXPECT_FALSE(bike.InCrash());
}

}  // namespace
