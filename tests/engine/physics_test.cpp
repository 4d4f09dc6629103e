/*
 * Drives a scene of one ground plane and a few boxes through the physics engine and checks what
 * comes back: resting heights, velocities, contact calls and ray hits. The fixture makes a frame
 * as long as one fixed step, so app.Step() advances the bodies by one step unless a test changes
 * frameTime. A box moves once its object, or one above it, carries a RigidBody; otherwise it stays
 * fixed. A log component on either party turns the contact calls into short sentences, whose order
 * the tests then compare.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "support/test_app.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The sentences pile up, but impulse, velocity and normal are overwritten by the latest collision,
// so they are best read after a single landing. A sentence starts with the collider that took
// part, which may sit on a child of the object that carries the log.
struct ContactLog : Component {
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back(collision.own.Object().name + " hits " + collision.other.Object().name);
        impulse = collision.impulse;
        relativeVelocity = collision.relativeVelocity;
        normal = collision.contacts.front().normal;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Object().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Object().name); }

    std::vector<std::string> events;
    Vec3 impulse{0};
    Vec3 relativeVelocity{0};
    Vec3 normal{0};
    int stays = 0;
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        app.frameTime = Clock::FixedStep;
        ground.Add<PlaneCollider>();
    }

    static BoxCollider& Box(SceneObject& parent, std::string name, Vec3 position, Vec3 size = Vec3(1)) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.SetLocalPosition(position);
        auto& box = object.Add<BoxCollider>();
        box.size = size;
        return box;
    }

    RigidBody& Crate(Vec3 position, float mass = 10) {
        auto& body = Box(app.Scene(), "Crate", position).Object().Add<RigidBody>();
        body.SetMass(mass);
        return body;
    }

    TestApp app;
    SceneObject& ground = app.Scene().AddChild("Ground");
};

TEST_F(PhysicsTest, ALandingIsReportedToBothSidesOnceAndThenStays) {
    // The crate's underside starts at 2.5 - 0.5 = 2 above the plane, so it lands with the speed of
    // a fall of 2, the root of 2 * gravity * 2.
    RigidBody& crate = Crate({0, 2.5f, 0});
    auto& seen = crate.Object().Add<ContactLog>();
    auto& seenByGround = ground.Add<ContactLog>();
    ASSERT_TRUE(app.StepUntil([&] { return !seen.events.empty(); }));

    EXPECT_THAT(seen.events, ElementsAre("Crate hits Ground"));
    EXPECT_THAT(seenByGround.events, ElementsAre("Ground hits Crate"));
    EXPECT_NEAR(seen.relativeVelocity.y, std::sqrt(2 * Physics::Gravity * 2), 0.3f);
    EXPECT_GT(seen.impulse.y, 10);
    // For the one who is told, normal and impulse point away from the other party: up for the
    // crate, down for the ground. The relative velocity is positive because, seen from the falling
    // crate, the ground comes up.
    EXPECT_EQ(seen.normal, UpAxis);
    EXPECT_EQ(seenByGround.impulse, -seen.impulse);
    EXPECT_EQ(seenByGround.normal, -UpAxis);

    app.Advance(3);
    EXPECT_GT(seen.stays, 50);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, BodiesAreDrawnBetweenStepsAndStepsSeeTheTruePose) {
    struct Watcher : Component {
        void FixedUpdate(float) override { seen.push_back(RoundToInt(Object().Position().z)); }
        std::vector<int> seen;
    };
    RigidBody& crate = Crate({0, 50, 0});
    crate.SetVelocity({0, 0, 50});
    auto& watcher = crate.Object().Add<Watcher>();
    app.frameTime = Clock::FixedStep / 4;

    // At speed 50 the crate moves 1 per fixed step of 0.02, so a quarter frame shows 0.25. These
    // four frames run the first step, but drawing lags one step behind: the object is still shown
    // at 0 and slides to 1 over the next four frames.
    app.Step(4);
    for (int frame = 1; frame <= 8; ++frame) {
        app.Step();
        EXPECT_NEAR(crate.Object().Position().z, frame * 0.25f, 0.001f);
    }
    // Twelve frames make three steps. FixedUpdate runs before the move and finds the true places
    // 0, 1 and 2; the body ends at 3 while its object is drawn at 2.
    EXPECT_THAT(watcher.seen, ElementsAre(0, 1, 2));
    EXPECT_NEAR(crate.Position().z, 3, 0.001f);

    // Placing the object must also carry the body along and drop the old path, or the next frame
    // would show a point between the old place and the new one.
    crate.Object().SetPosition({7, 50, 0});
    app.Step();
    EXPECT_EQ(crate.Object().Position(), Vec3(7, 50, 0));
    app.Step(3);
    EXPECT_NEAR(crate.Position().z, 1, 0.001f) << "a teleport keeps the velocity";
}

TEST_F(PhysicsTest, ForcesTurnABodyAboutItsCentreOfMass) {
    RigidBody& crate = Crate({0, 50, 0});
    crate.SetCenterOfMass({0, 0, 0.5f});
    // The push goes through the centre of mass, so it gives 500 / 10 * 0.02 = 1 of speed and no
    // spin.
    crate.AddForceAtPosition({500, 0, 0}, {0, 50, 0.5f});
    app.Step();
    EXPECT_NEAR(crate.Velocity().x, 1, 0.001f);
    EXPECT_NEAR(crate.AngularVelocity().y, 0, 0.001f);

    crate.SetMass(20);
    // Position() is the object's origin, 0.5 behind the centre of mass. At mass 20 the push adds
    // 0.5 of speed, and its lever arm now turns the crate about -y.
    crate.AddForceAtPosition({500, 0, 0}, crate.Position());
    app.Step();
    EXPECT_NEAR(crate.Velocity().x, 1.5f, 0.001f);
    EXPECT_LT(crate.AngularVelocity().y, -1) << "pushed right behind the centre, it turns left";
}

TEST_F(PhysicsTest, AKinematicBodyHangsStillPushesOthersAndFallsOnceReleased) {
    // The pusher spans heights 0.2 to 1.2, so gravity would show at once. A hundred moves of 0.03
    // take it from -2 to 1, where its front face at 1.5 keeps the crate's centre near 2.
    RigidBody& pusher = Crate({-2, 0.7f, 0});
    RigidBody& crate = Crate({0, 0.5f, 0});
    pusher.SetKinematic(true);
    for (int i = 0; i < 100; ++i) {
        pusher.MovePosition(pusher.Position() + Vec3(0.03f, 0, 0));
        app.Step();
    }
    EXPECT_NEAR(glm::distance(pusher.Position(), Vec3(1, 0.7f, 0)), 0, 0.001f);
    EXPECT_GT(crate.Position().x, 1.9f);

    pusher.SetKinematic(false);
    app.Advance(2);
    EXPECT_NEAR(pusher.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, ChildCollidersJoinAndLeaveTheBodyAbove) {
    RigidBody& crate = Crate({0, 1.6f, 0});
    // The foot's underside is 1.5 below the crate's centre, hence the resting heights of 1.5 with
    // it and 0.5 without it.
    BoxCollider& foot = Box(crate.Object(), "Foot", {0, -1, 0});
    auto& seen = crate.Object().Add<ContactLog>();
    const auto restingHeight = [&] {
        app.Advance(2);
        return crate.Position().y;
    };
    EXPECT_NEAR(restingHeight(), 1.5f, 0.03f);
    EXPECT_EQ(seen.events.front(), "Foot hits Ground");

    foot.SetEnabled(false);
    EXPECT_NEAR(restingHeight(), 0.5f, 0.03f);

    // At a height of 0.5 the returning foot would be sunk 1 into the ground, so the crate is
    // lifted first.
    crate.Object().SetPose({0, 1.55f, 0}, NoRotation);
    foot.SetEnabled(true);
    EXPECT_NEAR(restingHeight(), 1.5f, 0.03f);

    // With a body of its own the foot falls alone, also while it is still a child.
    crate.SetKinematic(true);
    crate.Object().SetPose({0, 5, 0}, NoRotation);
    auto& loose = foot.Object().Add<RigidBody>();
    EXPECT_FLOAT_EQ(restingHeight(), 5);
    EXPECT_NEAR(foot.Object().Position().y, 0.5f, 0.03f);

    loose.Destroy();
    foot.Object().Detach();
    crate.SetKinematic(false);
    EXPECT_NEAR(restingHeight(), 1.5f, 0.03f) << "it lands on the foot, which is now fixed";
    foot.Object().Destroy();
    EXPECT_NEAR(restingHeight(), 0.5f, 0.03f);
}

TEST_F(PhysicsTest, TriggersTellBothSidesAndStopNothing) {
    RigidBody& crate = Crate({0, 20, 0});
    Box(crate.Object(), "Feeler", {0, -2, 0}).isTrigger = true;
    BoxCollider& zone = Box(app.Scene(), "Zone", {0, 12, 0}, {4, 4, 4});
    zone.isTrigger = true;
    auto& seenByZone = zone.Object().Add<ContactLog>();
    auto& seenByBody = crate.Object().Add<ContactLog>();

    // The zone spans heights 10 to 14. The feeler enters with the crate at 16.5, the crate itself
    // at 14.5; they leave at 11.5 and 9.5. Stopping below 5 ends the fall before the feeler
    // reaches the ground. The body hears of both its colliders, so its log has each sentence
    // twice.
    ASSERT_TRUE(app.StepUntil([&] { return crate.Position().y < 5; }));
    EXPECT_THAT(seenByZone.events, ElementsAre("enter Feeler", "enter Crate", "exit Feeler", "exit Crate"));
    EXPECT_THAT(seenByBody.events, ElementsAre("enter Zone", "enter Zone", "exit Zone", "exit Zone"));
}

TEST_F(PhysicsTest, AContactHookMayDestroyWhatItTouches) {
    struct Shredder : Component {
        void OnCollisionEnter(const Collision& collision) override { collision.other.Object().Destroy(); }
    };
    ground.Add<Shredder>();
    // Both crates fall the same distance and land together, so the second contact must survive the
    // first one's object being destroyed in the middle of the reports.
    const Ref<RigidBody> first = Crate({0, 1, 0});
    const Ref<RigidBody> second = Crate({3, 1, 0});
    app.Advance(1);
    EXPECT_FALSE(first || second);
}

TEST_F(PhysicsTest, RaysHitEveryShapeNearestFirstWithinTheirMask) {
    Box(app.Scene(), "Box", {0, 1, 10}, {2, 2, 2}).Object().layer = 3;
    Box(app.Scene(), "Trigger", {0, 1, 5}).isTrigger = true;
    app.Scene().AddChild("Wall").Add<MeshCollider>().SetMesh({{-5, 0, 20}, {5, 0, 20}, {0, 9, 20}}, {0, 1, 2});
    app.Scene().AddChild("Hull").Add<MeshCollider>().SetMesh({{-5, 0, 30}, {5, 0, 30}, {0, 9, 30}, {0, 1, 35}});
    auto& physics = app.Service<Physics>();
    const Ray ahead{{0, 1, 0}, ForwardAxis, 50};

    std::array<RaycastHit, 8> buffer;
    std::vector<int> decimetres;
    // The distances are those of the near faces: 5 - 0.5, 10 - 1, then the triangle at 20 and the
    // front of the hull at 30. The far sides are not reported.
    for (const RaycastHit& hit : physics.RaycastAll(ahead, buffer)) {
        decimetres.push_back(RoundToInt(hit.distance * 10));
        EXPECT_NEAR(hit.normal.z, -1, 0.01f);
    }
    EXPECT_THAT(decimetres, ElementsAre(45, 90, 200, 300));

    EXPECT_EQ(physics.Raycast(ahead)->collider->Object().name, "Trigger");
    EXPECT_EQ(physics.Raycast(ahead, LayerMask::All(), Triggers::Ignore)->collider->Object().name, "Box");
    EXPECT_EQ(physics.Raycast(ahead, LayerMask::Of(3))->point, Vec3(0, 1, 9));
    EXPECT_FALSE(physics.Raycast({{0, 1, 0}, ForwardAxis, 4}));
    EXPECT_FALSE(physics.Raycast({{0, 1, 10}, RightAxis, 50})) << "from inside the box";
    EXPECT_EQ(physics.Raycast({{40, 3, 0}, -UpAxis, 5})->distance, 3);
}

}  // namespace
