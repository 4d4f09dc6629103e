#pragma once

#include <memory>
#include <string>

#include "engine/core/lifetime.h"

namespace engine {
class ParticleEmitter;
}

namespace Vantor {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

struct GroundConfig {
    std::string Caption;
    Vantor::GroundType GroundType = GroundType::Default;
    engine::Ref<engine::ParticleEmitter> IdleParticles;
    engine::Ref<engine::ParticleEmitter> SlipParticles;
    bool TemperatureDependent = false;  // the particles grow with the tyre's heat
    bool SpeedDependent = false;        // and with its speed
    float WheelStiffness = 0;           // multiplies a tyre's grip
};

// Never empty. A wheel may hold one longer than the scene's ground detection lives.
using SharedGroundConfig = std::shared_ptr<const GroundConfig>;

}  // namespace Vantor
