/*
 * Checks small vehicle helpers one at a time: integer wrapping, health and restoring of a
 * damageable part, parts that refuse a wrong owner, downforce, moving kinematic bodies and aiming
 * at a target. Most need only a bare app; the downforce is measured on a whole car.
 */
#include <gmock/gmock.h>

#include <climits>

#include "support/test_strip.h"
#include "vehicle/bodies/aerodynamic_force.h"
#include "vehicle/bodies/body_drivers.h"
#include "vehicle/extentions.h"
#include "vehicle/look_at_transform.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;
using testing::ElementsAre;

namespace {

TEST(MathExtentions, RepeatWrapsIntoAnyRange) {
    // Value, min, max and result, with both ends included: 0 to 9 is ten values, so 12 gives 2 and
    // -1 gives 9. A max below min gives min. The last range holds more values than an int can
    // count.
    const int cases[][4] = {{12, 0, 9, 2}, {-1, 0, 9, 9}, {7, -3, 3, 0},
                            {5, 0, -1, 0}, {5, 4, 1, 4},  {INT_MAX, INT_MIN, INT_MAX, INT_MAX}};
    for (const auto& [value, min, max, wrapped] : cases) EXPECT_EQ(MathExtentions::Repeat(value, min, max), wrapped);
}

TEST(DamageableObject, TakesCappedHitsDiesOnceAndIsRestoredInPlace) {
    TestApp app;
    SceneObject& object = app.Scene().AddChild("Part");
    object.SetLocalPosition({1, 2, 3});
    auto& part = object.Add<MoveableDO>();
    part.MaxDamage = 60;
    std::vector<float> changes;
    int deaths = 0;
    part.OnChangeHealthAction.Subscribe(&object, [&](float change) { changes.push_back(change); });
    part.OnDeathAction.Subscribe(&object, [&] { ++deaths; });

    // Restoring an undamaged part raises no event, as the list of changes at the end shows.
    part.RestoreObject();
    // Capped at 60, this leaves 40 of 100. The next hit takes 50, down to -10, and is reported in
    // full while the percentage stops at 0. The hit of 10 and the kill find the part dead and do
    // nothing, so the restore reports 100 + 10 = 110.
    part.SetDamage(90);
    EXPECT_FLOAT_EQ(part.HealthPercent(), 0.4f);
    part.SetDamage(50);
    part.SetDamage(10);
    part.Kill();
    EXPECT_EQ(part.HealthPercent(), 0);
    EXPECT_EQ(deaths, 1);

    part.MoveObject({0, 1, 0});
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 3, 3));
    part.RestoreObject();
    EXPECT_EQ(object.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_THAT(changes, ElementsAre(-60, -50, 110));
}

TEST(VehicleParts, RemoveThemselvesWhereTheyDoNotBelong) {
    TestApp app;
    SceneObject& stray = app.Scene().AddChild("Stray");
    stray.Add<Wheel>();
    stray.Add<AerodynamicForce>();
    stray.Add<SetCOMRB>();
    stray.Add<MoveRB>();
    app.Advance(0.1f);
    EXPECT_TRUE(stray.Components().empty());
    // One error from each of the four components.
    EXPECT_EQ(app.log.Errors().size(), 4u);
}

TEST(AerodynamicForce, PressesTheCarDownInProportionToItsSpeed) {
    TestStrip strip("marlow", [](CarController& car) { car.COM->Add<AerodynamicForce>().MaxUpForce = -8000; });
    for (int i = 0; i < 100; ++i) {
        // Only the speed along the road is held; the vertical part is kept, so the car can settle
        // under the load.
        strip.car.RB().SetVelocity({0, strip.car.RB().Velocity().y, 50});
        strip.Step();
    }
    float load = 0;
    for (const auto& wheel : strip.car.Wheels) load += wheel->Hit().load;
    // What the wheels carry beyond the car's weight is the downforce, here half of the 8000 set as
    // the maximum.
    EXPECT_NEAR(load - strip.car.RB().Mass() * 9.81f, 4000, 50);
}

TEST(BodyDrivers, ShuttleAndTurnAKinematicBody) {
    for (const bool sweep : {false, true}) {
        TestApp app;
        app.frameTime = Clock::FixedStep;
        SceneObject& parent = app.Scene().AddChild("Parent");
        parent.SetPosition({0, 5, 0});
        SceneObject& object = parent.AddInactiveChild("Platform");
        auto& body = object.Add<RigidBody>();
        body.SetKinematic(true);
        auto& move = object.Add<MoveRB>();
        move.StartPosition = {1, 0, 0};
        move.EndPosition = {11, 0, 0};
        move.UseRBMovePosition = sweep;
        object.Add<RotateRB>().RotateVelocity = {0, 40, 0};
        object.SetActive(true);

        app.Advance(1.5f);
        // Halfway between 1 and 11 is 6, and the height of 5 comes from the parent, in whose space
        // both ends are given.
        EXPECT_NEAR(glm::distance(body.Position(), Vec3(6, 5, 0)), 0, 0.01f) << sweep;
        // 40 degrees a second for 1.5 seconds.
        EXPECT_NEAR(Yaw(body.Rotation()), 60, 0.1f) << sweep;
    }
}

TEST(LookAtTransform, PointsAtItsTargetUnderATurnedParent) {
    TestApp app;
    SceneObject& parent = app.Scene().AddChild("Parent");
    parent.SetRotation(Euler({10, 70, 0}));
    SceneObject& target = app.Scene().AddChild("Target");
    target.SetPosition({3, 4, 0});
    SceneObject& damper = parent.AddChild("Damper");
    damper.Add<LookAtTransform>().TargetTransform = target;
    app.Step();
    // The damper sits at the origin, 5 m from the target, so the direction is (3, 4, 0) / 5. The
    // parent's turn must not show in it.
    EXPECT_NEAR(glm::distance(damper.Forward(), Vec3(0.6f, 0.8f, 0)), 0, 0.001f);
}

}  // namespace
