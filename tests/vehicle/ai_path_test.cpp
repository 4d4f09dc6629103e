/*
 * Checks how a route turns a distance along it into a position, direction and speed limit, and
 * which route counts as the first of a world. The fixture gives each waypoint its own number as
 * left value, the negative as right value and 20 times the number as speed limit, so that a
 * blended result shows which waypoints went into it.
 */
#include "vehicle/route/ai_path.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

using namespace engine;
using namespace Vantor;

namespace {

class AIPathTest : public testing::Test {
protected:
    // The speed limits are 20, 40, 60 and so on, up to a most of 50.
    AIPath& Route(std::vector<Vec3> points, bool looped) {
        // Built while inactive, so that the waypoints and the limit are in place when the route
        // starts up.
        SceneObject& object = app.Scene().AddInactiveChild("Route");
        auto& route = object.Add<AIPath>();
        route.LoopedPath = looped;
        route.MaxSpeedLimit = 50;
        float number = 0;
        for (const Vec3 point : points) {
            SceneObject& marker = object.AddChild("Waypoint");
            marker.SetPosition(point);
            ++number;
            route.Waypoints.push_back({marker, number, -number, 20 * number});
        }
        object.SetActive(true);
        return route;
    }

    TestApp app;
};

TEST_F(AIPathTest, ALoopWrapsBothWaysAndBulgesBetweenItsCorners) {
    const AIPath& route = Route({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}, true);
    EXPECT_EQ(route.Length(), 40);
    // The positions agree with a Catmull-Rom curve through the corners: halfway along the first
    // side x is (-10 + 9 * 0 + 9 * 0 - 10) / 16 = -1.25. Distances wrap, so 45 is 5 and -5 is 35.
    const std::pair<float, Vec3> cases[] = {{0, {0, 0, 0}},       {5, {-1.25f, 0, 5}},  {45, {-1.25f, 0, 5}},
                                            {35, {5, 0, -1.25f}}, {-5, {5, 0, -1.25f}}, {40, {0, 0, 0}}};
    for (const auto& [distance, position] : cases)
        EXPECT_EQ(route.GetRoutePoint(distance).Position, position) << distance;
    // Halfway from the fourth waypoint, whose 80 is capped to 50, back to the first with its 20.
    EXPECT_EQ(route.GetRoutePoint(35).SpeedLimit, 35);
}

TEST_F(AIPathTest, AnOpenRouteEndsAtItsEndsAndBlendsItsValues) {
    const AIPath& route = Route({{0, 0, 0}, {0, 0, 10}, {0, 0, 30}}, false);
    EXPECT_EQ(route.Length(), 30);
    EXPECT_EQ(route.GetRoutePoint(-4).Position.z, 0);
    EXPECT_EQ(route.GetRoutePoint(100).Position.z, 30);
    EXPECT_EQ(route.GetRoutePoint(30).Direction, Vec3(0));
    EXPECT_EQ(route.GetRoutePoint(30).SpeedLimit, 50);
    EXPECT_EQ(route.GetRoutePoint(5).Direction, ForwardAxis);
    EXPECT_EQ(route.GetLastPoint()->Position().z, 30);

    float left = 0, right = 0, limit = 0;
    // At an open end the first waypoint stands in for its missing neighbour: (-0 + 9 * 0 + 9 * 10
    // - 30) / 16 = 3.75.
    EXPECT_EQ(route.GetRoutePosition(5, left, right, limit).z, 3.75f);
    EXPECT_EQ(Vec3(left, right, limit), Vec3(1.5f, -1.5f, 30));
}

TEST_F(AIPathTest, TooFewWaypointsGiveAnErrorLineAndADeadEnd) {
    EXPECT_EQ(Route({}, true).GetRoutePoint(5).Direction, Vec3(0));
    EXPECT_EQ(Route({{1, 2, 3}}, false).GetRoutePoint(5).SpeedLimit, 0);
    EXPECT_EQ(app.log.Errors().size(), 2u);
    // Both waypoints share one spot, so there is no length to divide by, and that spot is still
    // the answer.
    EXPECT_EQ(Route({{1, 2, 3}, {1, 2, 3}}, true).GetRoutePoint(5).Position, Vec3(1, 2, 3));
}

TEST_F(AIPathTest, TheFirstRouteIsReplacedOnlyOnceAllAreGone) {
    const auto add = [&]() -> AIPath& { return Route({{0, 0, 0}, {0, 0, 1}}, false); };
    AIPath& first = add();
    AIPath& second = add();
    EXPECT_EQ(AIPath::FirstPath(app.World()), &first);
    first.Destroy();
    EXPECT_THAT(AIPath::AIPaths(app.World()), testing::ElementsAre(&second));
    // The second route is still there but does not move up; the place stays empty until a route is
    // added after all have gone.
    EXPECT_EQ(AIPath::FirstPath(app.World()), nullptr);
    second.Destroy();
    const AIPath& third = add();
    EXPECT_EQ(AIPath::FirstPath(app.World()), &third);
}

}  // namespace
