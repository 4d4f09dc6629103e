/*
 * Follows the camera finger by comparing the number of touches with that of the previous call, so
 * Update has to run once a frame.
 */
#include "race/rig/rotation_touch.h"

#include <algorithm>

#include "engine/ui/ui.h"

using namespace engine;

void RotationTouch::Update(const Input& input, const Ui& ui) {
    const std::vector<Touch>& touches = input.Touches();
    const auto isOnFreeScreen = [&ui](const Touch& touch) { return ui.HitTest(touch.position) == nullptr; };

    if (touches.size() > touchCount_ && !rotateTouch_) {
        // Searches from the back, so of several touches that began this frame the last in the list
        // is judged.
        const auto newest = std::ranges::find(touches.rbegin(), touches.rend(), true, &Touch::beganThisFrame);
        if (newest != touches.rend() && isOnFreeScreen(*newest)) rotateTouch_ = newest->id;
    } else if (touches.size() < touchCount_ && rotateTouch_) {
        const auto heir = std::ranges::find_if(touches, isOnFreeScreen);
        rotateTouch_ = heir == touches.end() ? std::nullopt : std::optional(heir->id);
    }
    touchCount_ = touches.size();
}
