/*
 * Builds a small two-wheeled trailer behind a car and checks hitching, towing, braking, the shared
 * lamps and letting go. The fixture gives the car a tow ball and a mask for the hitch's layer; a
 * trailer placed with its hitch near the ball is found after some time has run, and one call then
 * connects it or, if connected, lets it go. The joint first draws the trailer in and only then
 * holds it tight, so the tests let time pass after connecting.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_strip.h"
#include "support/test_trailer.h"
#include "vehicle/lights/car_lamps.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/trailer/trailer_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

// Used both for the trailer's hitch and for the car's connector mask. The two must agree, or the
// car does not find the trailer.
constexpr int HitchLayer = 20;
// The stand is 0.5 m high, so with its middle at 0.25 it just reaches the ground. Raised to 0.6,
// its foot is 0.35 m clear.
const Vec3 StandDown{0, 0.25f, 1.7f};
const Vec3 StandUp{0, 0.6f, 1.7f};

const std::string_view LampNames[] = {"Lamp_Main_L",    "Lamp_Main_R",    "Lamp_Brake_L", "Lamp_Brake_R",
                                      "Lamp_Reverse_L", "Lamp_Reverse_R", "Lamp_Turn_FL", "Lamp_Turn_RL",
                                      "Lamp_Turn_FR",   "Lamp_Turn_RR"};

// Marker lamps at the front corners of the box and a full set at its back, made into lamps as a car's are.
void AddLamps(SceneObject& root) {
    const std::shared_ptr<const Mesh> lens = Mesh::Box(Vec3(0.08f));
    for (const std::string_view name : LampNames) {
        // The names are the same as on the car, so one name finds the matching lamp on either
        // vehicle.
        SceneObject& node = root.AddChild(std::string(name));
        const bool front = name.starts_with("Lamp_Main") || name.starts_with("Lamp_Turn_F");
        const bool left = name.ends_with("L");
        node.SetLocalPosition({left ? -0.7f : 0.7f, 0.6f, front ? 1.3f : -1.3f});
        node.Add<MeshRenderer>(lens, std::vector<SharedMaterial>{Share({.name = std::string(name)})});
    }
    // Comes after the loop, since the nodes must exist before they can be made into lamps.
    AddCarLamps(root);
}

// A two-wheeled box of 300 kg whose drawbar ends 2 m ahead of its middle. Standing, its nose rests on the stand.
TrailerController& BuildTrailer(SceneObject& parent, Vec3 hitchAt, bool withStand = true) {
    // Inactive until the end, so that the components start with their fields and children in
    // place.
    SceneObject& root = parent.AddInactiveChild("Trailer");
    // Takes off the hitch's local offset, so the hitch itself lands on hitchAt: for a ball at
    // height 0.5 the root stands at 0.
    root.SetPosition(hitchAt - Vec3(0, 0.5f, 2));
    root.Add<RigidBody>().SetMass(300);
    auto& trailer = root.Add<TrailerController>();

    SceneObject& box = root.AddChild("Box");
    box.SetLocalPosition({0, 0.9f, 0});
    box.Add<BoxCollider>().size = {1.6f, 0.8f, 2.6f};
    trailer.COM = root.AddChild("COM");
    // The centre of mass is at z 0.3, ahead of the wheels at -0.3, so the trailer tips onto its
    // nose and needs the stand or the hitch to hold it up.
    trailer.COM->SetLocalPosition({0, 0.7f, 0.3f});

    AddTrailerHitch(trailer, {0, 0.5f, 2}, HitchLayer);
    AddLamps(root);

    if (withStand) {
        SceneObject& stand = root.AddChild("Stand");
        stand.SetLocalPosition(StandDown);
        stand.Add<BoxCollider>().size = {0.1f, 0.5f, 0.1f};
        // The controller moves the stand between these two places; the lower one is also where it
        // is built.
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
                    // The ball is created while the car is being set up, but is placed only in the
                    // constructor's body, where the car's bounds can be read.
                    car.TrailerConnectorPosition = car.Object().AddChild("TowBall");
                }),
          car(strip.car) {
        // 0.15 m behind the rear of the car and as high as the trailer's hitch, so the two meet
        // without lifting the nose.
        ball().SetLocalPosition({0, 0.5f, car.Bounds().min.z - 0.15f});
    }

    SceneObject& ball() { return *car.TrailerConnectorPosition; }
    float Gap(const TrailerController& trailer) {
        return glm::distance(ball().Position(), trailer.TrailerConnectorPosition->Position());
    }
    // Hitched and drawn onto the ball, with its stand up.
    TrailerController& HitchedTrailer() {
        // Placed 0.3 m short of the ball. Half a second lets it settle and be noticed by the car,
        // and the two seconds after connecting let the joint close the gap.
        TrailerController& trailer = BuildTrailer(strip.Scene(), ball().Position() - Vec3(0, 0, 0.3f));
        strip.Advance(0.5f);
        car.TryConnectDisconnectTrailer();
        strip.Advance(2);
        return trailer;
    }

    // Must stay ahead of car, which is bound to a member of it; members are initialised in the
    // order they are declared.
    TestStrip strip;
    CarController& car;
};

TEST_F(TrailerTest, IsHitchedTowedAndBrakedWithTheCarAndLetGo) {
    int connections = 0;
    // Counts both directions, since the event is raised on connecting as well as on letting go.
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
    // True only while the joint is drawing the trailer in. Once that is over the linear limit is
    // 0, and the hitch stays on the ball.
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
    // The car must have stopped before it lets go, so that the trailer is left standing rather
    // than rolling.
    ASSERT_TRUE(strip.StepUntil([&] { return car.CurrentSpeed() < 0.1f; }, 10));
    strip.driver.brake = 0;

    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(car.ConnectedTrailer(), nullptr);
    EXPECT_EQ(trailer.ConnectedToCar(), nullptr);
    // The links between car and trailer are cleared at once, but the joint is gone only after a
    // step.
    strip.Step();
    EXPECT_EQ(trailer.Joint(), nullptr);
    // The full MaxBrakeTorque that BuildTrailer gave the wheels.
    EXPECT_EQ(trailer.Wheels[0]->CurrentBrakeTorque(), 1500) << "left alone, it holds its wheels";
    const Vec3 parked = trailer.Object().Position();
    strip.driver.throttle = 1;
    strip.Advance(3);
    EXPECT_GT(Gap(trailer), 5) << "the car drives off alone";
    // With the brakes held, the trailer may only shift a little as its nose goes back down on the
    // stand.
    EXPECT_LT(glm::distance(trailer.Object().Position(), parked), 0.3f);
    EXPECT_EQ(trailer.TrailerSupportObject->LocalPosition(), StandDown);
    EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
}

TEST_F(TrailerTest, RepeatsTheCarsLampsWhileItIsHitched) {
    CarLighting& lighting = *car.Object().Get<CarLighting>();
    TrailerController& trailer = HitchedTrailer();
    ASSERT_TRUE(trailer.CarLighting);
    // The car's lighting holds the link to the trailer's lighting, and must drop it when the
    // trailer is let go.
    EXPECT_EQ(lighting.AdditionalLighting(), trailer.CarLighting.Get());

    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(lighting.AdditionalLighting(), nullptr);
}

TEST_F(TrailerTest, TakesUpTheCarsLampsWhenHitchedAndKeepsInStepWithThem) {
    CarLighting& lighting = *car.Object().Get<CarLighting>();
    TrailerController& trailer = BuildTrailer(strip.Scene(), ball().Position() - Vec3(0, 0, 0.3f));
    strip.Advance(0.5f);
    CarLighting& towed = *trailer.CarLighting;
    // The two Lamp_Main nodes, which shows that the trailer's lamps were sorted into groups by
    // name.
    ASSERT_EQ(towed.MainLights.size(), 2);
    const auto lit = [](const Component& vehicle, std::string_view lamp) {
        return vehicle.Object().Find(lamp)->Get<LightObject>()->LightIsOn();
    };
    // Blinking lamps are compared by the signal they give.
    const auto expectInStep = [&](std::string_view after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(towed.MainLightsIsOn(), lighting.MainLightsIsOn());
        EXPECT_EQ(towed.CurrentTurnsState(), lighting.CurrentTurnsState());
        for (const std::string_view lamp : LampNames) {
            if (!lamp.starts_with("Lamp_Turn")) {
                EXPECT_EQ(lit(trailer, lamp), lit(car, lamp)) << lamp;
            }
        }
    };

    // Set before hitching, so the trailer can't have followed the changes as they came: connecting
    // itself has to copy the state.
    lighting.SetLights(CarLightType::Brake, true);
    lighting.SwitchMainLights();
    car.SetCurrentGear(-1);
    lighting.TurnsEnable(TurnsStates::Left);
    car.TryConnectDisconnectTrailer();
    ASSERT_EQ(car.ConnectedTrailer(), &trailer);
    EXPECT_TRUE(lit(trailer, "Lamp_Main_L") && lit(trailer, "Lamp_Brake_R") && lit(trailer, "Lamp_Reverse_L"));
    EXPECT_TRUE(lit(trailer, "Lamp_Turn_RL"));
    // Only the signalled side may light; the left one is checked just before.
    EXPECT_FALSE(lit(trailer, "Lamp_Turn_RR"));
    expectInStep("connecting");

    lighting.SwitchMainLights();
    expectInStep("the lights pressed");
    EXPECT_FALSE(lit(trailer, "Lamp_Main_R"));
    // Choosing the signal that is already on turns it off.
    lighting.TurnsEnable(TurnsStates::Left);
    expectInStep("the left signal pressed again");
    EXPECT_EQ(towed.CurrentTurnsState(), TurnsStates::Off);
    strip.Advance(1.2f);
    EXPECT_FALSE(lit(trailer, "Lamp_Turn_FL") || lit(trailer, "Lamp_Turn_RL")) << "it does not blink on";
    lighting.TurnsEnable(TurnsStates::Alarm);
    // Leaving reverse puts out the reversing lamps on both vehicles.
    car.SetCurrentGear(1);
    lighting.SetLights(CarLightType::Brake, false);
    expectInStep("the hazards on, in gear and off the brake");
    EXPECT_FALSE(lit(trailer, "Lamp_Brake_L") || lit(trailer, "Lamp_Reverse_R"));

    // The car's hazards are still on here, so the trailer has to go dark by being let go and not
    // by following the car.
    car.TryConnectDisconnectTrailer();
    EXPECT_EQ(towed.CurrentTurnsState(), TurnsStates::Off);
    for (const std::string_view lamp : LampNames) EXPECT_FALSE(lit(trailer, lamp)) << lamp << ": let go, it goes dark";
    EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
}

TEST_F(TrailerTest, TearsOffWhenTheHitchIsOverloaded) {
    TrailerController& trailer = HitchedTrailer();
    ASSERT_EQ(car.ConnectedTrailer(), &trailer);
    // Lowered only after the trailer has been drawn in, so that the pull of hitching can't break
    // the joint early.
    trailer.Joint()->breakForce = 600;  // less than full throttle takes to pull 300 kg
    // Subscribed after the hitching, so the one event counted is the break.
    int connections = 0;
    car.OnConnectTrailer.Subscribe(&strip.driver, [&] { ++connections; });
    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return !car.ConnectedTrailer(); }, 5));
    EXPECT_EQ(connections, 1);
    // A broken joint must clear both sides just as letting go does.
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
    // The counterpart of the overloaded hitch: with the configured force left as it is, the load
    // under the same full throttle stays below the limit.
    EXPECT_LT(glm::length(trailer.Joint()->CurrentForce()), trailer.JointConfig.BrakeForce);
}

TEST_F(TrailerTest, OneWithoutAStandSaysSo) {
    // Well away from the car and never hitched; the error comes from switching the trailer on,
    // without a step.
    BuildTrailer(strip.Scene(), {0, 0, -10}, false);
    EXPECT_THAT(strip.log.Errors(), testing::ElementsAre("[Trailer] trailer without TrailerSupportObject"));
}

}  // namespace
