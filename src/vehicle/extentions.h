#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Component;
}

namespace Vantor {

struct Layer {
    int value = 0;

    constexpr operator int() const { return value; }
};

struct SceneField {
    std::string SceneName;

    operator const std::string&() const { return SceneName; }
};

namespace ActionExtentions {

template <class... Args>
void SafeInvoke(const engine::Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.Raise(args...);
}

}  // namespace ActionExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

}  // namespace MaskExtentions

namespace MathExtentions {

inline float Abs(float value) {
    return std::abs(value);
}

// Unlike std::clamp it takes crossed bounds: `min` wins.
constexpr float Clamp(float value, float min = 0, float max = 1) {
    const float capped = value > max ? max : value;
    return capped < min ? min : capped;
}

// Wraps into min..max, both included. An empty range gives `min`.
int Repeat(int value, int min, int max);

}  // namespace MathExtentions

namespace OtherExtentions {

void SetActive(engine::Component& component, bool active);

}  // namespace OtherExtentions

namespace VectorExtentions {

inline engine::Vec3 ZeroHeight(engine::Vec3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace VectorExtentions

namespace ArrayExtentions {

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> array, std::type_identity_t<T> item) {
    array.push_back(std::move(item));
    return array;
}

}  // namespace ArrayExtentions

}  // namespace Vantor
