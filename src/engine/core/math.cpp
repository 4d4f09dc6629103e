/*
 * Scalar, vector, rotation and box helpers, which turn degrees into radians just where glm or the
 * standard library needs them. Normalized gives zero for a vector too short to have a direction,
 * and AngleAxis and LookRotation test for that zero to return NoRotation.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace engine {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: 1000 and 1000.0005 are equal, 1 and 1.0005 are not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    // Clamped as double because a float cannot hold the largest int: it would round up to
    // 2147483648 and overflow the cast.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

double WidenedByDigits(float value) {
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    double widened = value;
    std::from_chars(std::begin(digits), written.ptr, widened);
    return widened;
}

float MoveTowards(float current, float target, float maxStep) {
    // Landing on a target within reach prevents overshoot: 9.5 towards 10 by 1 gives 10, not 10.5.
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // A negative maxStep moves away from the target, and the second test then prevents a division
    // by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Sine and cosine carry the same factor, the product of both lengths, so the inputs need not
    // be unit vectors. Near 0 and 180 this is more accurate than acos.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Opposite vectors have a zero cross product, which Sign counts as positive, so they give 180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegreesToRadians, unit);
}

Quat Euler(Vec3 degrees) {
    // Quaternion products act from right to left.
    return AngleAxis(degrees.y, UpAxis) * AngleAxis(degrees.x, RightAxis) * AngleAxis(degrees.z, ForwardAxis);
}

float Yaw(Quat rotation) {
    const Vec3 forward = rotation * ForwardAxis;
    return std::atan2(forward.x, forward.z) * RadiansToDegrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` the cross product vanishes, so another axis steps in: looking
    // straight up has z.z = 0 and uses ForwardAxis.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? ForwardAxis : UpAxis, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse just for unit quaternions, so the rotation must be normalized.
    return glm::conjugate(rotation);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

bool Bounds::Contains(Vec3 point) const {
    return glm::clamp(point, min, max) == point;
}

void Bounds::Encapsulate(Vec3 point) {
    // The box only grows, so one that starts at the default keeps the origin inside.
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach(0);
    // Each matrix column shows where one axis goes, and the absolute values add up to the furthest
    // extent without visiting eight corners. Half sizes (1, 2, 3) turned by 90 degrees about y
    // reach (3, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
