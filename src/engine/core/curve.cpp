/*
 * Evaluates straight lines between keys, finding the pair around a time by binary search, which
 * relies on the constructor's sorting.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so among keys with the same time the last one listed holds from that time on, which
    // makes a jump.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& previous = *(next - 1);
    if (next == keys_.end()) return previous.value;
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
