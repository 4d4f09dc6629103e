/*
 * Keeps a list of a world's routes and answers what lies at a given distance along one. Awake
 * registers the route, limits its speeds and copies the waypoints into points_ and distances_;
 * queries read only these copies, so waypoints moved later have no effect. Evaluate finds the
 * segment for a distance, and both public queries build on it.
 */
#include "vehicle/route/ai_path.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float DirectionProbe = 0.1f;  // m

struct RouteRegistry {
    std::vector<Ref<AIPath>> all;
    Ref<AIPath> first;
};

RouteRegistry& Registry(World& world) {
    auto* registry = world.FindService<RouteRegistry>();
    if (!registry) return world.Provide<RouteRegistry>();
    // Routes do not sign off when destroyed, so dead references are dropped on each access.
    std::erase_if(registry->all, [](const Ref<AIPath>& route) { return !route; });
    return *registry;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Relative to p1, or rounding far from the origin would bend the direction.
    const Vec3 a = p0 - p1;
    // At t = 0 the curve passes through p1 and at t = 1 through p2; p0 and p3 only shape the bend
    // between them.
    const Vec3 b = p2 - p1;
    const Vec3 c = p3 - p1;
    return p1 + 0.5f * t * (b - a + t * (2.0f * a + 4.0f * b - c + t * (c - a - 3.0f * b)));
}

}  // namespace

std::vector<AIPath*> AIPath::AIPaths(World& world) {
    std::vector<AIPath*> routes;
    for (const Ref<AIPath>& route : Registry(world).all) routes.push_back(route.Get());
    return routes;
}

AIPath* AIPath::FirstPath(World& world) {
    return Registry(world).first.Get();
}

void AIPath::Awake() {
    Register();
    for (WaypointData& waypoint : Waypoints) {
        waypoint.SpeedLimit = MathExtentions::Clamp(waypoint.SpeedLimit, 0, MaxSpeedLimit);
    }
    // The route is registered by now but has no points, so Evaluate answers with the object's own
    // position.
    if (Waypoints.size() < 2) return LogError("[{}] A route needs at least two waypoints", Object().name);
    CachePoints();
}

void AIPath::Register() {
    RouteRegistry& registry = Registry(GetWorld());
    // Holds only once all earlier routes are gone. If the first one dies while others live, none
    // of them takes its place.
    if (registry.all.empty()) registry.first = this;
    registry.all.emplace_back(this);
}

void AIPath::CachePoints() {
    float total = 0;
    for (size_t i = 0; i < Waypoints.size(); ++i) {
        const WaypointData& waypoint = Waypoints[i];
        points_.push_back(
            {waypoint.position(), Vec3(0), waypoint.OvertakeZoneLeft, waypoint.OvertakeZoneRight, waypoint.SpeedLimit});
        distances_.push_back(total);
        total += glm::distance(waypoint.position(), Waypoints[(i + 1) % Waypoints.size()].position());
    }
    // A square with sides of 10 m gives 0, 10, 20, 30, and 40 for the way back on a loop. That
    // extra entry is also how Evaluate recognises a loop.
    if (LoopedPath) distances_.push_back(total);
}

AIPath::RoutePoint AIPath::Evaluate(float dist) const {
    if (points_.empty()) return {Object().Position()};
    const int count = static_cast<int>(points_.size());
    const bool looped = distances_.size() > points_.size();
    // Wraps both ways: on a 40 m loop 45 becomes 5 and -5 becomes 35.
    if (looped && Length() > 0) dist -= Length() * std::floor(dist / Length());

    // Beyond its ends an open route repeats its first and last points.
    const auto point = [&](int index) -> const RoutePoint& {
        return points_[looped ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    // The first and last entries are left out of the search, so there is a distance on either side
    // of the result. On the 40 m square, 15 finds 20: i is 2 and t is 0.5, halfway from point 1 to
    // point 2.
    const auto next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, dist);
    const int i = static_cast<int>(next - distances_.begin());
    const float t = InverseLerp(*(next - 1), *next, dist);
    const RoutePoint& from = point(i - 1);
    const RoutePoint& to = point(i);
    return {CatmullRom(point(i - 2).Position, from.Position, to.Position, point(i + 1).Position, t), Vec3(0),
            Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, t), Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, t),
            Lerp(from.SpeedLimit, to.SpeedLimit, t)};
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = Evaluate(dist);
    // The direction comes from a second position a little further along.
    point.Direction = Normalized(Evaluate(dist + DirectionProbe).Position - point.Position);
    return point;
}

Vec3 AIPath::GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight, float& speedLimit) const {
    const RoutePoint point = Evaluate(dist);
    overtakeZoneLeft = point.OvertakeZoneLeft;
    overtakeZoneRight = point.OvertakeZoneRight;
    speedLimit = point.SpeedLimit;
    return point.Position;
}

}  // namespace Vantor
