#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A response curve: straight lines between keys, level beyond the first and the last. An empty curve gives 0.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    Curve(std::initializer_list<Key> keys) : Curve(std::vector(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
