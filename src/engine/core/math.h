#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

// Axes: x right, y up, z forward (left-handed). Angles are in degrees; a positive turn about Up goes to the right.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

inline const Vec3 RightAxis{1, 0, 0};
inline const Vec3 UpAxis{0, 1, 0};
inline const Vec3 ForwardAxis{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}
// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// t is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
// Halves go to the even neighbour; values beyond int saturate and NaN gives 0.
int RoundToInt(float value);
// The double nearest the float's shortest digits, which prints as those digits: 0.1f gives 0.1, where plain widening
// gives 0.10000000149011612.
double WidenedByDigits(float value);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

inline float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SquaredLength(Vec3 v) {
    return glm::dot(v, v);
}
// Zero for a vector no longer than 0.00001.
Vec3 Normalized(Vec3 v);
// 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
// -180..180, positive when AngleAxis(angle, axis) turns `from` toward `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
// The heading of a rotation's forward axis, -180..180.
float Yaw(Quat rotation);
// Turns ForwardAxis to `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = UpAxis);
Quat Inverse(Quat rotation);
// The shorter way round; t is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);
    // The box around this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

}  // namespace engine
