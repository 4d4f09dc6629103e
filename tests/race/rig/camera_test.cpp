/*
 * Puts a bench car through key presses, mouse drags, throttle, slides, a wall and a trailer, and
 * measures where the race camera ends up. A test builds its own RigBench, changes preferences or
 * the car where it needs to, and calls Bind() to create the rig. After that it moves time on with
 * Step() or Advance() and reads the camera's transforms. Positions are taken relative to the car,
 * so that a moving car does not disturb them. Whatever the camera picks up while binding, such as
 * the stored view index or a missing seat, has to be set before Bind().
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preferences.h"
#include "race/rig/rig_bench.h"
#include "support/test_trailer.h"
#include "vehicle/trailer/trailer_controller.h"

using namespace engine;

namespace {

constexpr int SeatView = 3;

// Degrees, read from the pivot's local rotation, so the heading of its parent is not included.
float Swing(RigBench& bench) {
    return Yaw(bench.Camera().HorizontalRotation->LocalRotation());
}

// The offset is along world axes and does not turn with the car. For a car that faces +z, a camera
// behind it gives a negative z.
Vec3 EyeFromCar(RigBench& bench) {
    return bench.Camera().MainCamera->Object().Position() - bench.car.Object().Position();
}

TEST(RaceCamera, StartsFromTheStoredViewAndRemembersOnlyThePlayersChoice) {
    const struct {
        // The valid presets are 0 to 3. A stored 3 wraps to 0 on the key, while 4 and -1 fall
        // outside and start at 0, so the key then stores 1.
        int stored, atStart, afterKey;
    } cases[] = {{1, 1, 2}, {SeatView, SeatView, 0}, {4, 0, 1}, {-1, 0, 1}};
    for (const auto& c : cases) {
        RigBench bench;
        bench.Prefs().SetInt("CameraIndex0", c.stored);
        bench.Bind();
        EXPECT_EQ(bench.Camera().ActivePresetIndex(), c.atStart) << c.stored;
        bench.Press(Key::C);
        bench.Camera().SetActivePresetIndex(SeatView);
        // One past the last preset: it is logged and leaves the seat view active, as the distance
        // check below confirms. The count of one also shows that a bad stored index falls back
        // without this message.
        bench.Camera().SetActivePresetIndex(4);
        EXPECT_EQ(bench.Prefs().GetInt("CameraIndex0"), c.afterKey) << c.stored;
        EXPECT_EQ(bench.log.Count("Invalid camera preset index."), 1);
        bench.Advance(3);
        EXPECT_LT(
            glm::distance(bench.Camera().MainCamera->Object().Position(), bench.car.FirstPersonCameraPos->Position()),
            0.01f);
    }
}

TEST(RaceCamera, SkipsSeatViewsInACarWithoutASeatEvenWhenThereIsNoOther) {
    RigBench bench;
    bench.car.FirstPersonCameraPos = nullptr;
    bench.Prefs().SetInt("CameraIndex0", SeatView);
    bench.Bind();
    // The fallback from the missing seat is already written to the preferences during Bind(),
    // replacing the stored 3.
    EXPECT_EQ(bench.Prefs().GetInt("CameraIndex0"), 0);

    // With no seat and nothing but first-person presets, the key finds no view it could prefer.
    // The search must still end, with the camera within 1.5 m of the car's origin.
    for (CameraPreset& preset : bench.Camera().CameraPresets) preset.IsFirstPerson = true;
    bench.Press(Key::C);
    bench.Advance(3);
    EXPECT_LT(glm::length(EyeFromCar(bench)), 1.5f);
}

TEST(RaceCamera, OnlyADragOfTheMouseSwingsItAndDrivingBringsItBack) {
    RigBench bench;
    bench.Bind();
    const auto mouse = [&](PointerPhase phase, float x) { bench.Finger(PointerEvent::Mouse, phase, {x, 400}); };
    // Movement without a button down, and then a click that does not travel, must both leave the
    // swing at 0.
    for (const float x : {100.0f, 500.0f, 900.0f, 300.0f}) mouse(PointerPhase::Move, x);
    mouse(PointerPhase::Down, 300);
    mouse(PointerPhase::Up, 300);
    bench.Advance(1);
    EXPECT_NEAR(Swing(bench), 0, 0.01f);

    mouse(PointerPhase::Down, 300);
    // 200 units of travel are expected to give 40 degrees, 0.2 for each unit.
    mouse(PointerPhase::Move, 500);
    mouse(PointerPhase::Up, 500);
    bench.Advance(8);
    EXPECT_NEAR(Swing(bench), 40, 0.1f) << "standing still keeps it swung";
    bench.Launch();
    // The swing outlasts 4.5 s of driving and is gone by 7.5 s, so the return must begin somewhere
    // between.
    bench.Advance(4.5f);
    EXPECT_NEAR(Swing(bench), 40, 0.1f);
    bench.Advance(3);
    EXPECT_NEAR(Swing(bench), 0, 1);
}

TEST(RaceCamera, FollowsHalfOfASlideAndMoreOfASpin) {
    // A slide of 30 degrees is followed by 15, which is half. At -135 the camera follows by
    // -101.25, three quarters of the angle.
    for (const auto& [slide, yaw] : {std::pair{30.0f, 15.0f}, {-135.0f, -101.25f}}) {
        RigBench bench;
        bench.Bind();
        bench.Advance(1);
        bench.frameTime = Clock::FixedStep;
        for (int step = 0; step < 100; ++step) {
            // Spin and velocity are set again before each step, because the tyres would otherwise
            // pull the car straight. The direction is taken from the car's current heading, which
            // keeps the slip angle constant.
            bench.car.RB().SetAngularVelocity(Vec3(0));
            bench.car.RB().SetVelocity(AngleAxis(slide, UpAxis) * bench.car.Object().Forward() * 10.0f);
            bench.Step();
        }
        EXPECT_NEAR(Swing(bench), yaw, 1);
    }
}

TEST(RaceCamera, WidensWithSpeedAndNitrous) {
    RigBench bench;
    bench.Bind();
    bench.Launch();
    const CameraPreset& preset = bench.Camera().ActivePreset();
    // Takes out the part of the field of view that comes from speed, so the rest can be compared
    // with a preset value however fast the car is. At 50 m/s that part is half of SpeedFOVOffset.
    const auto beyondSpeed = [&] {
        return bench.Camera().MainCamera->fieldOfView - preset.SpeedFOVOffset * bench.car.CurrentSpeed() / 100;
    };
    bench.Advance(5);
    EXPECT_NEAR(beyondSpeed(), preset.StandardFOV, 0.3f);
    bench.Input().SetBoost(true);
    bench.Advance(0.9f);
    EXPECT_NEAR(beyondSpeed(), preset.BoostFOV, 0.5f);
}

TEST(RaceCamera, PullsInBeforeAWallButNotBeforeATrigger) {
    RigBench bench;
    bench.Bind();
    SceneObject& object = bench.Scene().AddChild("Wall");
    // The wall is 1 m thick along z, so its near face lies at -4 and its far face at -5. The
    // camera is expected 0.2 m in front of the near face, and beyond the far one once the wall is
    // a trigger.
    object.SetPosition({0, 0, -4.5f});
    auto& wall = object.Add<BoxCollider>();
    wall.size = {40, 10, 1};
    bench.Advance(1);
    EXPECT_NEAR(EyeFromCar(bench).z, -3.8f, 0.1f);
    wall.isTrigger = true;
    bench.Step();
    EXPECT_LT(EyeFromCar(bench).z, -5);
}

// A box trailer 4 m long whose hitch rests on the car's tow ball.
void HitchATrailer(RigBench& bench) {
    // The car's connector mask holds this layer alone, so the hitch has to be placed on the same
    // one.
    constexpr int HitchLayer = 20;
    Vantor::CarController& car = bench.car;
    car.TrailerConnectorMask = LayerMask::Of(HitchLayer);
    SceneObject& ball = car.Object().AddChild("TowBall");
    ball.SetLocalPosition({0, 0.5f, car.Bounds().min.z - 0.15f});
    car.TrailerConnectorPosition = ball;

    // Built inactive, so that the body, box and hitch are all in place before the trailer
    // controller wakes up.
    SceneObject& root = bench.Scene().AddInactiveChild("Trailer");
    // The hitch sits 2.3 m ahead of the root, so moving the root back by as much brings the hitch
    // level with the ball along z. The box reaches 2 m forward, which leaves 0.3 m between it and
    // the ball.
    root.SetPosition(ball.Position() - Vec3(0, 0, 2.3f));
    root.Add<RigidBody>().SetMass(300);
    auto& trailer = root.Add<Vantor::TrailerController>();
    SceneObject& box = root.AddChild("Box");
    box.SetLocalPosition({0, 0.5f, 0});
    const Vec3 size{1.6f, 0.8f, 4};
    box.Add<MeshRenderer>(Mesh::Box(size), std::vector<SharedMaterial>{});
    box.Add<BoxCollider>().size = size;
    AddTrailerHitch(trailer, {0, 0.5f, 2.3f}, HitchLayer);
    root.SetActive(true);
    // Gives the trailer time to drop and settle before the car tries to connect.
    bench.Advance(0.5f);
    bench.Input().ConnectTrailer();
}

TEST(RaceCamera, StandsBackForAHitchedTrailerAndComesInWhenItIsLetGo) {
    RigBench bench;
    bench.Bind();
    bench.Advance(1);
    const auto mountDistance = [&] { return glm::length(bench.Camera().CameraParentTransform->LocalPosition()); };
    const float alone = mountDistance();

    HitchATrailer(bench);
    ASSERT_NE(bench.car.ConnectedTrailer(), nullptr);
    bench.Advance(3);
    EXPECT_GT(mountDistance(), alone * 1.3f);

    // The same call that hitched the trailer now releases it.
    bench.Input().ConnectTrailer();
    bench.Advance(3);
    EXPECT_NEAR(mountDistance(), alone, 0.1f);
}

TEST(RaceCamera, MovesSmoothlyAndAlikeAtAnyFrameRate) {
    // Filled by the first rate, 60, against which the later ones are compared.
    std::optional<Vec3> reference;
    for (const float framesPerSecond : {60.0f, 30.0f, 144.0f, 500.0f}) {
        RigBench bench;
        bench.frameTime = 1 / framesPerSecond;
        bench.Bind();
        bench.Camera().SetActivePresetIndex(1);
        bench.Launch();
        bench.Advance(1.5f);
        float fastest = 0;  // m/s, relative to the car
        for (int frame = 0; static_cast<float>(frame) < framesPerSecond / 2; ++frame) {
            const Vec3 before = EyeFromCar(bench);
            bench.Step();
            // The travel of one frame is turned into a speed so that one limit suits all rates. At
            // 500 frames per second 0.3 m/s is only 0.6 mm a frame, so even a tiny jitter shows.
            fastest = std::max(fastest, glm::distance(before, EyeFromCar(bench)) * framesPerSecond);
        }
        EXPECT_LT(fastest, 0.3f) << framesPerSecond;
        if (!reference) reference = EyeFromCar(bench);
        EXPECT_LT(glm::distance(*reference, EyeFromCar(bench)), 0.03f) << framesPerSecond;
    }
}

}  // namespace
