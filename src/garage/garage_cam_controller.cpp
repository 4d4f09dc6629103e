/*
 * Turns touches into a yaw, a pitch and a distance, then eases the object towards the pose they
 * describe. One finger orbits, two pinch, and isRotating carries a drag from one frame to the
 * next. The easing runs in each frame that has a target, even without touches, so the camera
 * glides on after the finger lifts.
 */
#include "garage/garage_cam_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/ui.h"

using namespace engine;

namespace {

constexpr float ZoomPerPixel = 0.01f;  // m

// The lower limit wins when the two cross.
float Limit(float value, float lowest, float highest) {
    // std::clamp is undefined for crossed limits. Here 5 between 4 and 3 gives 4.
    return std::max(std::min(value, highest), lowest);
}

}  // namespace

void GarageCamController::Start() {
    isRotating = false;
    inverseRot = true;
}

void GarageCamController::Update(float deltaTime) {
    const std::vector<Touch>& touches = Service<Input>().Touches();
    if (touches.empty()) NoticeLiftedFinger();
    if (touches.size() == 1 && !IsPointerOverUIObject(touches[0].id)) Orbit(touches[0]);
    if (touches.size() == 2) Pinch(touches[0], touches[1]);
    if (target) FollowTarget(deltaTime);
}

void GarageCamController::Orbit(const Touch& touch) {
    if (touch.beganThisFrame) {
        isRotating = true;
    } else if (isRotating && touch.delta != Vec2(0)) {
        UpdateRotation(touch.delta);
    }
}

void GarageCamController::Pinch(const Touch& first, const Touch& second) {
    // Ends the drag, so the finger that stays down after a pinch does not turn the camera until a
    // new touch begins.
    isRotating = false;
    const float spreadBefore = glm::distance(first.position - first.delta, second.position - second.delta);
    const float spread = glm::distance(first.position, second.position);
    // Fingers closing from 300 to 200 pixels apart move the camera 1 m away.
    distanceToTarget = Limit(distanceToTarget + (spreadBefore - spread) * ZoomPerPixel, minDistance, maxDistance);
}

void GarageCamController::NoticeLiftedFinger() {
    for (const InputEvent& event : Service<Input>().Events()) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        if (pointer && pointer->phase == PointerPhase::Up && !Service<Ui>().HitTest(pointer->position))
            isRotating = false;
    }
}

void GarageCamController::UpdateRotation(Vec2 delta) {
    // At a sensitivity of 7.5 and a frame of 0.02 s, 10 pixels turn the camera by 1.5 degrees.
    // Only the pitch is limited; the yaw may grow past a full circle.
    const Vec2 turn = delta * sensitivity * Time().Delta() * (inverseRot ? 1.0f : -1.0f);
    xRotation += turn.x;
    yRotation = Limit(yRotation - turn.y, minYAngle, maxYAngle);
}

bool GarageCamController::IsPointerOverUIObject(int fingerId) const {
    const Input& input = Service<Input>();
    if (const Touch* touch = input.FindTouch(fingerId)) return Service<Ui>().HitTest(touch->position);
    const Mouse* mouse = fingerId == PointerEvent::Mouse ? input.GetMouse() : nullptr;
    return mouse && Service<Ui>().HitTest(mouse->position);
}

void GarageCamController::FollowTarget(float deltaTime) {
    const Quat current = Object().Rotation();
    const Quat orbit = Euler({yRotation, xRotation, 0});
    const float share = Clamp01(sharpness * deltaTime);
    // A quaternion and its negative are the same rotation, so the sign of the dot product makes
    // the blend take the shorter way. The blend is not of unit length, hence the normalizing.
    const Quat rotation = glm::normalize(current * (1 - share) + orbit * (share * Sign(glm::dot(current, orbit))));
    // Placed by the eased rotation, not the goal, so the target stays centred during the glide.
    Object().SetPose(target->Position() - rotation * ForwardAxis * distanceToTarget, rotation);
}
