/*
 * Wraps integers into an inclusive range and switches a component's whole object on or off.
 */
#include "vehicle/extentions.h"

#include "engine/scene/scene_object.h"

namespace Vantor {

int MathExtentions::Repeat(int value, int min, int max) {
    const int64_t count = int64_t{max} - min + 1;
    if (count <= 0) return min;
    // A C++ remainder can be negative, so count is added before the second one: Repeat(-1, 0, 3)
    // gives (-1 + 4) % 4 = 3. The 64-bit arithmetic keeps extreme bounds from overflowing.
    return static_cast<int>(min + ((int64_t{value} - min) % count + count) % count);
}

void OtherExtentions::SetActive(engine::Component& component, bool active) {
    component.Object().SetActive(active);
}

}  // namespace Vantor
