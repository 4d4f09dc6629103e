#include <gtest/gtest.h>

#include "race/user_ai_control.h"
#include "support/race_driver.h"

using namespace engine;
using namespace Vantor;

namespace {

// Takes the place of the player's input, which would smooth the steering between two physics steps.
class SteeringRecorder final : public Component, public ICarControl {
public:
    float Acceleration() const override { return 0; }
    float BrakeReverse() const override { return 0; }
    float Horizontal() const override { return horizontal; }
    void SetHorizontal(float value) override { horizontal = value; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return true; }
    bool Boost() const override { return false; }

    float horizontal = 0;
};

// An open route straight out from the origin on a bearing, in degrees to the right of +z.
AIPath& RouteOnBearing(SceneObject& parent, float bearing) {
    SceneObject& object = parent.AddInactiveChild("Route");
    auto& route = object.Add<AIPath>();
    route.LoopedPath = false;
    const Vec3 heading = AngleAxis(bearing, UpAxis) * ForwardAxis;
    for (const float metres : {10.0f, 30.0f, 50.0f}) {
        SceneObject& point = object.AddChild("Point");
        point.SetPosition(heading * metres);
        route.Waypoints.push_back({point, 0, 0, 30});
    }
    object.SetActive(true);
    return route;
}

}  // namespace

TEST(PlayerSteering, TurnsByTheTargetsShareOfTheSteeringWheelsFullTurn) {
    TestGame game;
    game.OpenRace();
    CarController& car = PlayerCar();
    car.RB().SetKinematic(true);  // standing, so the target waits where it is
    car.Object().SetPose(Vec3(0), NoRotation);
    auto& recorder = car.Object().Add<SteeringRecorder>();
    car.SetCarControl(&recorder);
    auto& steering = *car.Object().Get<UserAIControl>();

    const struct {
        float bearing, fullTurn, aggressiveness, horizontal;
    } cases[] = {{10, 450, 1, 10.0f / 450},
                 {-10, 450, 1, -10.0f / 450},
                 {10, 5, 1, 1},
                 {-10, 5, 1, -1},
                 {10, 450, 2, 20.0f / 450}};
    for (const auto& c : cases) {
        steering.AIPath = RouteOnBearing(game.Scene(), c.bearing);
        steering.Aggressiveness = c.aggressiveness;
        car.SteerWheelMaxAngle = c.fullTurn;
        game.Step();
        EXPECT_NEAR(recorder.horizontal, c.horizontal, 1e-4f) << c.bearing << " at " << c.fullTurn;
    }
}
