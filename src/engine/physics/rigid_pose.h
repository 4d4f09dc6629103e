#pragma once

#include "engine/core/math.h"

namespace engine {

// A place and a turn, without scale.
struct RigidPose {
    Vec3 position{0};
    Quat rotation = NoRotation;

    bool operator==(const RigidPose&) const = default;
    Vec3 operator*(Vec3 local) const { return position + rotation * local; }
    RigidPose operator*(const RigidPose& local) const { return {*this * local.position, rotation * local.rotation}; }
};

}  // namespace engine
