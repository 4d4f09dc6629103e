#pragma once

#include "race/bot/base_ai_control.h"
#include "vehicle/route/ai_path.h"

namespace Vantor {

// The second layer of a bot: how far along its route it is. With no route or no configuration it disables itself.
class PositioningAIControl : public BaseAIControl {
public:
    engine::Ref<Vantor::AIPath> AIPath;  // the scene's first route when none is given

    void Start() override;
    void FixedUpdate(float step) override;

    float ProgressDistance() const { return progressDistance_; }  // m
    float SpeedLimit() const { return progressPoint_.SpeedLimit; }
    bool Finished() const { return !AIPath->LoopedPath && progressDistance_ >= AIPath->Length(); }

private:
    // From the point of the route nearest to the car, also when the route is changed after the start.
    void FindProgress();
    void MoveProgressTo(float distance);
    float NearestDistance() const;

    const Vantor::AIPath* progressPath_ = nullptr;

    float progressDistance_ = 0;
    Vantor::AIPath::RoutePoint progressPoint_;
};

}  // namespace Vantor
