#pragma once

// For the .cpp files of this folder only. Bullet works in the game's axes unchanged.

#include <LinearMath/btTransform.h>

#include "engine/physics/rigid_pose.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const RigidPose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline RigidPose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

// Bullet multiplies the values of the two things that touch.
inline constexpr float SurfaceFriction = 0.7f;

}  // namespace engine
