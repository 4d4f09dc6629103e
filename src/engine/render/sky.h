#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Colours are amounts of linear light. The defaults light a scene that has no sky.
struct Lighting {
    std::string panorama;  // equirectangular, with its centre along +z; also what glossy things reflect
    Vec3 sunDirection{-0.36f, 0.8f, -0.48f};  // toward the sun
    Vec3 sunColor{1.6f};
    Vec3 skyAmbient{0.45f};
    Vec3 groundAmbient{0.2f};
    Vec3 fogColor{0};
    float fogDensity = 0;  // per metre
    float exposure = 1;
};

// Gives the scene its light, fog and backdrop from data/skies/<name>.json. The sky enabled last is the one shown.
class Sky : public Component {
public:
    explicit Sky(std::string name) : name_(std::move(name)) {}

    const Lighting& GetLighting() const { return lighting_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string name_;
    Lighting lighting_;
};

}  // namespace engine
