/*
 * Drives the garage camera with drags and pinches and checks the angles and distance it aims for,
 * then the pose it reaches. Gestures start at the screen's middle, clear of the buttons, except
 * where a button is the point of the test.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "garage/garage_cam_controller.h"
#include "support/test_game.h"

using namespace engine;

namespace {

const Vec2 Middle{640, 360};

struct GarageCamera : testing::Test, TestGame {
    GarageCamera() { OpenGarage(); }

    GarageCamController& Orbit() { return *World().FindComponent<GarageCamController>(); }

    // The first finger rests at the middle while the second moves, so the gap between them goes
    // from one given value to the other.
    void Spread(float from, float to) {
        Send(PointerEvent{0, PointerPhase::Down, Middle});
        Send(PointerEvent{1, PointerPhase::Down, Middle + Vec2(from, 0)});
        Send(PointerEvent{1, PointerPhase::Move, Middle + Vec2(to, 0)});
        Send(PointerEvent{1, PointerPhase::Up, Middle + Vec2(to, 0)});
        Send(PointerEvent{0, PointerPhase::Up, Middle});
    }
};

TEST_F(GarageCamera, ADragTurnsItAroundTheCar) {
    // With a fixed frame time the expected turn is 100 pixels x 15 x 0.02 = 30 degrees.
    frameTime = 0.02f;
    const float yaw = Orbit().xRotation;
    Drag(Middle, Middle + Vec2(100, 0));
    // The garage turns it 15 degrees per pixel and second of frame time.
    EXPECT_NEAR(Orbit().xRotation, yaw + 30, 0.01f);

    Advance(3);
    const SceneObject& camera = Orbit().Object();
    EXPECT_LT(Angle(camera.Forward(), Euler({Orbit().yRotation, yaw + 30, 0}) * ForwardAxis), 0.1f);
    // Going forward from the camera by its distance must land on the target, so the car stays
    // centred.
    EXPECT_LT(
        glm::distance(camera.Position() + camera.Forward() * Orbit().distanceToTarget, Orbit().target->Position()),
        0.001f);
}

TEST_F(GarageCamera, ADragThatBeginsOnAButtonLeavesItAlone) {
    Drag(Middle, Middle + Vec2(100, 0));
    const float yaw = Orbit().xRotation;
    Drag(Reach(GetWidget("ShopButton")), Middle);
    EXPECT_EQ(Orbit().xRotation, yaw);
}

TEST_F(GarageCamera, APinchZoomsAndNoGestureTakesItOutOfTheRoom) {
    const float distance = Orbit().distanceToTarget;
    Spread(50, 150);
    // Widening the gap by 100 pixels brings the camera one unit closer.
    EXPECT_NEAR(Orbit().distanceToTarget, distance - 1, 0.001f);
    // Another 440 pixels would take off 4.4 units, so the minimum distance has to stop it.
    Spread(10, 450);
    EXPECT_EQ(Orbit().distanceToTarget, Orbit().minDistance);

    // Pinching in backs the camera away before the strokes swing it down and up, which puts it
    // nearest the room's limits.
    Spread(450, 10);
    for (const float stroke : {-180.0f, -180.0f, 180.0f, 180.0f, 180.0f}) {
        Drag(Middle, Middle + Vec2(300, stroke));
        Advance(1);
        const Vec3 eye = Orbit().Object().Position();
        EXPECT_LT(glm::length(Vec2(eye.x, eye.z)), 8);
        EXPECT_GT(eye.y, 0.3f);
        EXPECT_LT(eye.y, 5);
    }
}

}  // namespace
