#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Vantor {

struct BaseAIConfigAsset;

// A route: a Catmull-Rom spline through waypoints, fixed at creation. Distances along it are measured on the straight
// lines between the waypoints.
class AIPath : public engine::Component {
public:
    struct RoutePoint {
        engine::Vec3 Position{0};
        engine::Vec3 Direction{0};    // zero at a dead end
        float OvertakeZoneLeft = 0;   // m
        float OvertakeZoneRight = 0;  // m
        float SpeedLimit = 0;         // m/s
    };

    struct WaypointData {
        engine::Ref<engine::SceneObject> Point;
        float OvertakeZoneLeft = 0;
        float OvertakeZoneRight = 0;
        float SpeedLimit = 0;

        engine::Vec3 position() const { return Point ? Point->Position() : engine::Vec3(0); }
        engine::Vec3 localPosition() const { return Point ? Point->LocalPosition() : engine::Vec3(0); }
    };

    bool LoopedPath = true;
    float MaxSpeedLimit = 150;                               // m/s
    std::shared_ptr<const BaseAIConfigAsset> AIConfigAsset;  // for the drivers that have none
    std::vector<WaypointData> Waypoints;

    // Every route that lives, oldest first.
    static std::vector<AIPath*> AIPaths(engine::World& world);
    // The route that was created while there was no other, for as long as it lives.
    static AIPath* FirstPath(engine::World& world);

    void Awake() override;

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }
    engine::SceneObject* GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point.Get(); }

    // A route with fewer than two waypoints is a dead end at its own object, with a speed limit of zero.
    RoutePoint GetRoutePoint(float dist) const;
    engine::Vec3 GetRoutePosition(float dist, float& overtakeZoneLeft, float& overtakeZoneRight,
                                  float& speedLimit) const;

private:
    void Register();
    void CachePoints();
    // All but the direction.
    RoutePoint Evaluate(float dist) const;

    std::vector<RoutePoint> points_;
    std::vector<float> distances_;  // to each point and, on a loop, back to the first
};

}  // namespace Vantor
