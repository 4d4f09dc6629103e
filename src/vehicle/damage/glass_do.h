#pragma once

#include <vector>

#include "engine/render/material.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/sounds/vehicle_sfx.h"

namespace engine {
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

namespace Vantor {

// A pane or a lamp lens: when it dies it shows its broken material, or vanishes, throws out its shards and the
// vehicle's sounds play them breaking.
class GlassDO : public MoveableDO {
public:
    engine::SharedMaterial BrokenGlassMaterial;            // none hides the renderer instead
    engine::Ref<engine::ParticleEmitter> ShardsParticles;  // optional
    int GlassMaterialIndex = 0;                            // the glass's slot on the renderer
    GlassShardsType SoundShardsType = GlassShardsType::None;
    engine::Ref<engine::MeshRenderer> Renderer;  // the one on its object unless set

    // The renderer's materials as they were at creation.
    const std::vector<engine::SharedMaterial>& Materials() const { return materials_; }
    const engine::SharedMaterial& DefaultGlassMaterial() const { return defaultGlassMaterial_; }

    void Awake() override;
    void RestoreObject() override;

protected:
    void DoDeath() override;

private:
    std::vector<engine::SharedMaterial> materials_;
    engine::SharedMaterial defaultGlassMaterial_;
};

}  // namespace Vantor
