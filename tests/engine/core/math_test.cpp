/*
 * Fixes the conventions of the maths helpers by example: the signs of yaw and pitch, rounding,
 * curve evaluation and random ranges. Rotations are compared by the distance between the resulting
 * vectors, which leaves room for rounding error.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/core/curve.h"
#include "engine/core/random.h"

using namespace engine;

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * ForwardAxis, RightAxis), 1e-5f);
    EXPECT_LT(glm::distance(Euler({90, 40, 0}) * ForwardAxis, -UpAxis), 1e-5f);
    EXPECT_NEAR(SignedAngle(ForwardAxis, {1, 0, 1}, UpAxis), 45, 1e-4);
    // The direction points left and steeply up; yaw ignores the height and gives -90.
    EXPECT_NEAR(Yaw(LookRotation({-1, 3, 0})), -90, 1e-3);
    // Looking straight up is the awkward case, since the direction is parallel to the up axis.
    EXPECT_LT(glm::distance(LookRotation(UpAxis) * ForwardAxis, UpAxis), 1e-5f);
}

TEST(Math, RoundingTakesHalvesToEvenAndSaturates) {
    // 62.5 goes down and 63.5 up, both to the even neighbour. A plain cast of 1e20 or NaN to int
    // is undefined in C++, so these need results of their own.
    const std::pair<float, int> cases[] = {
        {62.5f, 62}, {63.5f, 64}, {-0.5f, 0}, {1e20f, std::numeric_limits<int>::max()}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Curve, InterpolatesBetweenKeysInAnyOrderAndIsLevelOutside) {
    // The keys are out of order on purpose. At 15, halfway from 0 to 4, the value is 2; at -5 and
    // 99 the nearest key's value holds.
    const Curve curve{{10, 0}, {0, 1}, {20, 4}};
    const Curve::Key cases[] = {{-5, 1}, {5, 0.5f}, {10, 0}, {15, 2}, {99, 4}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
}

TEST(Random, WholeNumbersExcludeTheUpperBound) {
    Random random(7);
    std::set<int> seen;
    // 200 draws from three possible values make it practically impossible to miss one by chance.
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}
