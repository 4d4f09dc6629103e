#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "support/test_strip.h"
#include "support/test_trailer.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/trailer/trailer_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr int HitchLayer = 20;
const Vec3 StandDown{0, 0.25f, 1.7f};
const Vec3 StandUp{0, 0.6f, 1.7f};

// A two-wheeled box of 300 kg whose drawbar ends 2 m ahead of its middle. Standing, its nose rests on the stand.
TrailerController& BuildTrailer(SceneObject& parent, Vec3 hitchAt, bool withStand = true) {
    SceneObject& root = parent.AddInactiveChild("Trailer");
    root.SetPosition(hitchAt - Vec3(0, 0.5f, 2));
    root.Add<RigidBody>().SetMass(300);
    root.Add<CarLighting>();
    auto& trailer = root.Add<TrailerController>();

    SceneObject& box = root.AddChild("Box");
    box.SetLocalPosition({0, 0.9f, 0});
    box.Add<BoxCollider>().size = {1.6f, 0.8f, 2.6f};
    trailer.COM = root.AddChild("COM");
    trailer.COM->SetLocalPosition({0, 0.7f, 0.3f});

    AddTrailerHitch(trailer, {0, 0.5f, 2}, HitchLayer);

    if (withStand) {
        SceneObject& stand = root.AddChild("Stand");
        stand.SetLocalPosition(StandDown);
        stand.Add<BoxCollider>().size = {0.1f, 0.5f, 0.1f};
        trailer.TrailerSupportObject = stand;
        trailer.DisconnectedSupportPosition = StandDown;
        trailer.ConnectedSupportPosition = StandUp;
    }

    for (const float side : {-0.95f, 0.95f}) {
        SceneObject& mount = root.AddChild("Wheel");
        mount.SetLocalPosition({side, 0.32f, -0.3f});
        auto& physics = mount.Add<PhysicsWheel>();
        physics.center = UpAxis * 0.1f;
        auto& wheel = mount.Add<Wheel>();
        wheel.MaxBrakeTorque = 1500;
        wheel.WheelView = mount.AddChild("View");
        trailer.Wheels.emplace_back(wheel);
    }
    root.SetActive(true);
    return trailer;
}

class TrailerTest : public testing::Test {
protected:
    TrailerTest()
        : strip("marlow",
                [](CarController& car) {
                    car.Gearbox.AutomaticGearBox = true;
                    car.TrailerConnectorMask = LayerMask::Of(HitchLayer);
                    car.TrailerConnectorPosition = car.Object().AddChild("TowBall");
                }),
          car(strip.car) {
        ball().SetLocalPosition({0, 0.5f, car.Bounds().min.z - 0.15f});
    }

    SceneObject& ball() { return *car.TrailerConnectorPosition; }
    float Gap(const TrailerController& trailer) {
        return glm::distance(ball().Position(), trailer.TrailerConnectorPosition->Position());
    }
    // Hitched and drawn onto the ball, with its stand up.
    TrailerController& HitchedTrailer() {
        TrailerController& trailer = BuildTrailer(strip.Scene(), ball().Position() - Vec3(0, 0, 0.3f));
        strip.Advance(0.5f);
        car.TryConnectDisconnectTrailer();
        strip.Advance(2);
        return trailer;
    }

    TestStrip strip;
    CarController& car;
};

TEST_F(TrailerTest, IsHitchedTowedAndBrakedWithTheCarAndLetGo) {
    int connections = 0;
    car.OnConnectTrailer.Subscribe(&strip.driver, [&] { ++connections; });
    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(connections, 0) << "nothing in reach";

    TrailerController& trailer = BuildTrailer(strip.Scene(), ball().Position() - Vec3(0, 0, 0.3f));
    strip.Advance(1);
    EXPECT_TRUE(car.CanConnectTrailer());
    EXPECT_EQ(car.NearestTrailer(), &trailer);
    const float standingNose = trailer.TrailerConnectorPosition->Position().y;
    EXPECT_NEAR(standingNose, 0.5f, 0.05f) << "it stands on its stand";

    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(car.ConnectedTrailer(), &trailer);
    EXPECT_EQ(trailer.ConnectedToCar(), &car);
    EXPECT_TRUE(trailer.AfterJointCreate());
    strip.Advance(2);
    EXPECT_FALSE(trailer.AfterJointCreate());
    EXPECT_LT(Gap(trailer), 0.05f);
    EXPECT_EQ(trailer.Joint()->linearLimit, 0);
    EXPECT_EQ(trailer.TrailerSupportObject->LocalPosition(), StandUp);

    strip.driver.throttle = 1;
    strip.Advance(5);
    EXPECT_GT(car.CurrentSpeed(), 10);
    EXPECT_NEAR(trailer.CurrentSpeed(), car.CurrentSpeed(), 0.5f);
    EXPECT_LT(Gap(trailer), 0.1f);
    EXPECT_LT(std::abs(trailer.Object().Position().x), 0.2f) << "it runs straight behind";

    strip.driver.throttle = 0;
    strip.driver.brake = 1;
    strip.Step(5);
    EXPECT_GT(trailer.Wheels[0]->CurrentBrakeTorque(), 0) << "it brakes with the car";
    ASSERT_TRUE(strip.StepUntil([&] { return car.CurrentSpeed() < 0.1f; }, 10));
    strip.driver.brake = 0;

    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(car.ConnectedTrailer(), nullptr);
    EXPECT_EQ(trailer.ConnectedToCar(), nullptr);
    strip.Step();
    EXPECT_EQ(trailer.Joint(), nullptr);
    EXPECT_EQ(trailer.Wheels[0]->CurrentBrakeTorque(), 1500) << "left alone, it holds its wheels";
    const Vec3 parked = trailer.Object().Position();
    strip.driver.throttle = 1;
    strip.Advance(3);
    EXPECT_GT(Gap(trailer), 5) << "the car drives off alone";
    EXPECT_LT(glm::distance(trailer.Object().Position(), parked), 0.3f);
    EXPECT_EQ(trailer.TrailerSupportObject->LocalPosition(), StandDown);
    EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
}

TEST_F(TrailerTest, RepeatsTheCarsLampsWhileItIsHitched) {
    CarLighting& lighting = *car.Object().Get<CarLighting>();
    TrailerController& trailer = HitchedTrailer();
    ASSERT_TRUE(trailer.CarLighting);
    EXPECT_EQ(lighting.AdditionalLighting(), trailer.CarLighting.Get());

    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(lighting.AdditionalLighting(), nullptr);
}

TEST_F(TrailerTest, TearsOffWhenTheHitchIsOverloaded) {
    TrailerController& trailer = HitchedTrailer();
    ASSERT_EQ(car.ConnectedTrailer(), &trailer);
    trailer.Joint()->breakForce = 600;  // less than full throttle takes to pull 300 kg
    int connections = 0;
    car.OnConnectTrailer.Subscribe(&strip.driver, [&] { ++connections; });
    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return !car.ConnectedTrailer(); }, 5));
    EXPECT_EQ(connections, 1);
    EXPECT_EQ(trailer.ConnectedToCar(), nullptr);
    EXPECT_EQ(trailer.Joint(), nullptr);
    strip.Advance(2);
    EXPECT_GT(Gap(trailer), 3);
}

TEST_F(TrailerTest, AStrongHitchHoldsUnderFullThrottle) {
    TrailerController& trailer = HitchedTrailer();
    strip.driver.throttle = 1;
    strip.Advance(4);
    EXPECT_EQ(car.ConnectedTrailer(), &trailer);
    EXPECT_LT(glm::length(trailer.Joint()->CurrentForce()), trailer.JointConfig.BrakeForce);
}

TEST_F(TrailerTest, OneWithoutAStandSaysSo) {
    BuildTrailer(strip.Scene(), {0, 0, -10}, false);
    EXPECT_THAT(strip.log.Errors(), testing::ElementsAre("[Trailer] trailer without TrailerSupportObject"));
}

}  // namespace
