/*
 * Checks hinges and configurable joints by letting gravity and given velocities act on plates and
 * then measuring where they end up. Each body is a box made by Plate, and Door hangs one on a
 * hinge joined to no other body, which fixes it to the world. A Ref to a joint turns empty when
 * the joint is destroyed, which is how the tests tell a broken joint from a holding one.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/test_app.h"

using namespace engine;

namespace {

// Plates hung in the air from a fixed post, and from each other.
class JointTest : public testing::Test {
protected:
    // One frame is one physics step, so loops over Step count physics steps exactly.
    JointTest() { app.frameTime = Clock::FixedStep; }

    RigidBody& Plate(Vec3 position, float mass = 10) {
        SceneObject& object = app.Scene().AddChild("Plate");
        object.SetPosition(position);
        object.Add<BoxCollider>().size = {1, 1, 0.1f};
        auto& body = object.Add<RigidBody>();
        body.SetMass(mass);
        return body;
    }

    // A door of 1 m whose hinge runs up its left edge, at the origin.
    HingeJoint& Door(const std::function<void(HingeJoint&)>& set = {}) {
        RigidBody& door = Plate({0.5f, 5, 0});
        auto& hinge = door.Object().Add<HingeJoint>();
        // The plate's centre is at x 0.5, so this anchor puts the hinge at x 0, height 5.
        hinge.anchor = {-0.5f, 0, 0};
        hinge.axis = UpAxis;
        // The caller's settings are in place before any frame has run.
        if (set) set(hinge);
        return hinge;
    }

    TestApp app;
};

TEST_F(JointTest, AHingeHoldsItsAnchorAndTurnsOnlyAboutItsAxisWithinItsLimits) {
    HingeJoint& hinge = Door([](HingeJoint& joint) {
        joint.useLimits = true;
        joint.limits = {.min = -30, .max = 45};
    });
    RigidBody& door = *hinge.Object().Get<RigidBody>();
    // At 3 radians a second the door covers 45 degrees, or 0.79 radians, in under 0.3 s, so two
    // seconds are ample to reach the limit.
    door.SetAngularVelocity(UpAxis * 3.0f);
    app.Advance(2);
    EXPECT_LT(glm::distance(door.Object().TransformPoint(hinge.anchor), Vec3(0, 5, 0)), 0.01f)
        << "gravity does not pull it off";
    EXPECT_LT(Angle(door.Object().Up(), UpAxis), 0.5f);
    EXPECT_NEAR(hinge.Angle(), 45, 3);

    door.SetAngularVelocity(UpAxis * -3.0f);
    app.Advance(2);
    EXPECT_NEAR(hinge.Angle(), -30, 3);
}

TEST_F(JointTest, AHingeSpringTurnsThePartToItsTarget) {
    HingeJoint& hinge = Door([](HingeJoint& joint) {
        joint.useSpring = true;
        joint.spring = {.spring = 200, .damper = 20, .targetPosition = 40};
    });
    app.Advance(4);
    EXPECT_NEAR(hinge.Angle(), 40, 2);
    // The damper must have brought the door to rest by now; a door swinging through 40 degrees
    // would pass the angle check alone.
    EXPECT_LT(glm::length(hinge.Object().Get<RigidBody>()->AngularVelocity()), 0.05f);
}

TEST_F(JointTest, AJointPassingMoreThanItsBreakForceIsDestroyed) {
    // The two values lie on either side of the weight, 10 kg times 9.81, or 98.1 N: the first
    // joint holds and the second breaks.
    for (const float breakForce : {150.0f, 50.0f}) {
        Ref<HingeJoint> hinge = Door([&](HingeJoint& joint) { joint.breakForce = breakForce; });
        app.Advance(0.5f);
        // The plate of 10 kg hangs on it with 98 N.
        EXPECT_EQ(static_cast<bool>(hinge), breakForce > 100) << breakForce;
        if (hinge) {
            EXPECT_NEAR(glm::length(hinge->CurrentForce()), 98.1f, 2);
        }
        // Clears the plate, whether it still hangs or has fallen, before the next round puts one
        // in the same place.
        for (auto* plate : app.Scene().GetAllInChildren<RigidBody>()) plate->Object().Destroy();
    }
}

TEST_F(JointTest, ABreakTorqueCountsAboutTheAnchor) {
    // The hinge holds the plate up by its edge: a torque of 49 N m about the hinge, none about its centre.
    const auto survives = [&](float breakTorque) {
        HingeJoint& hinge = Door([&](HingeJoint& joint) {
            // A horizontal axis lets the weight pull at the hinge from 0.5 m away: 98.1 N times
            // 0.5 m is 49 N m. The limits keep the plate from swinging, so the joint has to bear
            // that torque.
            joint.axis = ForwardAxis;
            joint.useLimits = true;
            joint.breakTorque = breakTorque;
        });
        Ref<HingeJoint> kept = hinge;
        // Fetched before time advances, because the joint may be destroyed by then and the
        // reference to it would no longer be valid.
        SceneObject& plate = hinge.Object();
        app.Advance(0.5f);
        const bool held = static_cast<bool>(kept);
        plate.Destroy();
        return held;
    };
    // 70 is above the 49 N m and 30 below it.
    EXPECT_TRUE(survives(70));
    EXPECT_FALSE(survives(30));
}

TEST_F(JointTest, ABodyHeldByAnotherFollowsItAndTheLinkBreaksWhenThatOneGoes) {
    RigidBody& carrier = Plate({0, 5, 0}, 100);
    // A kinematic body moves only as it is told, so neither gravity nor the load drags the carrier
    // down.
    carrier.SetKinematic(true);
    RigidBody& load = Plate({0, 4, 0});
    auto& link = load.Object().Add<ConfigurableJoint>();
    link.xMotion = link.yMotion = link.zMotion = ConfigurableJoint::Motion::Locked;
    link.SetConnectedBody(&carrier);
    // A hundred steps of 0.02 m move the carrier 2 m to the right, and the load must follow while
    // staying 1 m below it.
    for (int i = 0; i < 100; ++i) {
        carrier.MovePosition(carrier.Position() + RightAxis * 0.02f);
        app.Step();
    }
    EXPECT_NEAR(load.Position().x, 2, 0.05f);
    EXPECT_NEAR(load.Position().y, 4, 0.05f);

    Ref<ConfigurableJoint> kept = link;
    carrier.Object().Destroy();
    app.Advance(0.5f);
    // Half a second of free fall is about 1.2 m, which takes the load from 4 to roughly 2.8.
    EXPECT_LT(load.Position().y, 3) << "it falls";
    EXPECT_TRUE(kept) << "a joint whose body has gone is not broken";
}

TEST_F(JointTest, ASoftLinearLimitShrunkToZeroDrawsTheBodiesTogether) {
    RigidBody& post = Plate({0, 5, 0}, 100);
    post.SetKinematic(true);
    RigidBody& load = Plate({0, 5, 0.8f});
    load.Object().Get<BoxCollider>()->size = Vec3(0.2f);
    auto& link = load.Object().Add<ConfigurableJoint>();
    // The anchor on the post is not worked out from the starting offset, so the limit measures the
    // distance between the two bodies themselves.
    link.autoConfigureConnectedAnchor = false;
    link.xMotion = link.yMotion = link.zMotion = ConfigurableJoint::Motion::Limited;
    // Equal to the starting distance, so the load begins right at its limit.
    link.linearLimit = 0.8f;
    link.linearLimitSpring = {.spring = 1e5f, .damper = 1e4f};
    link.SetConnectedBody(&post);
    app.Advance(0.2f);
    EXPECT_GT(load.Position().z, 0.6f) << "within its limit it hangs free";
    for (int i = 0; i < 100; ++i) {
        // After 100 steps the limit is 0.8 times 0.9 to the power 100, about 0.00002 m, so the
        // bodies should practically coincide.
        link.linearLimit *= 0.9f;
        app.Step();
    }
    EXPECT_LT(glm::distance(load.Position(), post.Position()), 0.05f);
}

}  // namespace
