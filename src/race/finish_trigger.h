#pragma once

#include "engine/scene/component.h"

// The tags on the colliders at the two cars' noses.
namespace car_tags {
inline constexpr char Player[] = "Player";
inline constexpr char Enemy[] = "Enemy";
}  // namespace car_tags

// Beside the finish line's trigger volume: reports the cars that enter it to the race flow.
class FinishTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
