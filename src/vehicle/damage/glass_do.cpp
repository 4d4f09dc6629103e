/*
 * Swaps one material slot of a renderer when its part dies and swaps it back on restore; Awake
 * takes the copy of the material list that RestoreObject later writes back, so it must run first.
 */
#include "vehicle/damage/glass_do.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "vehicle/vehicle_controller.h"

using namespace engine;

namespace Vantor {

void GlassDO::Awake() {
    MoveableDO::Awake();
    if (!Renderer) Renderer = Object().Get<MeshRenderer>();
    if (!Renderer) return LogError("[{}] glass without a renderer", Object().name);
    materials_ = Renderer->materials;
    if (GlassMaterialIndex < 0 || GlassMaterialIndex >= std::ssize(materials_)) {
        LogError("[{}] the renderer has no material slot {}", Object().name, GlassMaterialIndex);
        GlassMaterialIndex = 0;
    }
    // A renderer with an empty list leaves this unset; slot 0 is then out of range in DoDeath,
    // which hides the renderer.
    if (!materials_.empty()) defaultGlassMaterial_ = materials_[GlassMaterialIndex];
}

void GlassDO::DoDeath() {
    if (Renderer) {
        if (BrokenGlassMaterial && GlassMaterialIndex < std::ssize(Renderer->materials)) {
            Renderer->materials[GlassMaterialIndex] = BrokenGlassMaterial;
        } else {
            Renderer->SetEnabled(false);
        }
    }
    if (ShardsParticles) {
        ShardsParticles->Object().SetActive(true);
        ShardsParticles->Play();
    }
    if (const auto* vehicle = Object().GetInParents<VehicleController>()) {
        if (VehicleSFX* sounds = vehicle->VehicleSFX()) sounds->PlayGlassShards(SoundShardsType, Object().Position());
    }
}

void GlassDO::RestoreObject() {
    MoveableDO::RestoreObject();
    if (!Renderer) return;
    // The whole list goes back, so changes made to the other slots since Awake are undone too.
    Renderer->materials = materials_;
    Renderer->SetEnabled(true);
}

}  // namespace Vantor
