#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// A see-through quad in the world. Its corners are the picture's top left, top right, bottom right and bottom left.
struct Sprite {
    std::array<Vec3, 4> corners;
    Color color;
    float dispensability = 0;  // 0..1; the highest go first when there is too much smoke to draw

    // `right` and `up` reach from the centre to the edges.
    static Sprite Around(Vec3 center, Vec3 right, Vec3 up, Color color) {
        return {{center - right + up, center + right + up, center + right - up, center - right - up}, color};
    }
};

// Where the picture is seen from.
struct Viewpoint {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
};

// Base of what is drawn as sprites: particles, trails, glows and contact shadows.
class SpriteEffect : public Component {
public:
    enum class Blend {
        Alpha,     // covers what is behind it and takes on the scene's light
        Additive,  // gives light
    };

    std::string texture;  // an asset's path; empty for plain colour
    Blend blend = Blend::Alpha;

    // What lies on the ground is drawn before glass and the other sprites.
    virtual bool LiesOnGround() const { return false; }
    virtual void AppendSprites(const Viewpoint& viewpoint, std::vector<Sprite>& sprites) const = 0;

    // After the components that move objects in their after-frame hooks.
    int Order() const override { return 10000; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
