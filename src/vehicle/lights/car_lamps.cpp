/*
 * Equips the lamp nodes of a car's model with working lights. A table links node names to light
 * types and looks; each node found gets a LightObject with a lit copy of its lens material and a
 * glow child, and the car then gets its CarLighting. Nodes missing from the model are skipped
 * silently, so a car may have any subset of the lamps.
 */
#include "vehicle/lights/car_lamps.h"

#include <fmt/core.h>

#include "engine/render/lamp_glow.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/lights/car_lighting.h"

using namespace engine;

namespace Vantor {
namespace {

struct LampKind {
    std::string_view node;
    CarLightType type;
    Color glow;
    float glowSize;  // m
    bool soft;       // a filament that warms up and cools down; an LED switches at once
};

constexpr Color HeadLight{1, 0.96f, 0.86f, 0.9f};
constexpr Color BrakeLight{1, 0.04f, 0.02f, 0.7f};
constexpr Color ReverseLight{0.95f, 0.95f, 1, 0.6f};
constexpr Color Indicator{1, 0.5f, 0.04f, 0.75f};

// Several nodes may share one type: a left turn signal covers a front and a rear lamp.
const LampKind Kinds[] = {
    {"Lamp_Main_L", CarLightType::Main, HeadLight, 1.1f, true},
    {"Lamp_Main_R", CarLightType::Main, HeadLight, 1.1f, true},
    {"Lamp_Brake_L", CarLightType::Brake, BrakeLight, 0.6f, true},
    {"Lamp_Brake_R", CarLightType::Brake, BrakeLight, 0.6f, true},
    {"Lamp_Reverse_L", CarLightType::Reverse, ReverseLight, 0.5f, true},
    {"Lamp_Reverse_R", CarLightType::Reverse, ReverseLight, 0.5f, true},
    {"Lamp_Turn_FL", CarLightType::TurnLeft, Indicator, 0.45f, false},
    {"Lamp_Turn_RL", CarLightType::TurnLeft, Indicator, 0.45f, false},
    {"Lamp_Turn_FR", CarLightType::TurnRight, Indicator, 0.45f, false},
    {"Lamp_Turn_RR", CarLightType::TurnRight, Indicator, 0.45f, false},
};

// The lens's own colour, glowing. A soft lamp's renderer multiplies it by the lamp's intensity, a hard one shows it
// as it is.
SharedMaterial LitLens(const Material& lens, float strength) {
    // Works on a copy, so that the unlit material, which other meshes may share, keeps its look.
    Material lit = lens;
    lit.name = fmt::format("{} lit", lens.name);
    lit.emission = Color{lens.color.r, lens.color.g, lens.color.b, 1} * strength;
    // The multiplication scales alpha as well, to 2.5 for a hard lamp, so it is set back to 1.
    lit.emission.a = 1;
    return Share(lit);
}

void AddLamp(SceneObject& node, const LampKind& kind) {
    auto* lens = node.Get<MeshRenderer>();
    // A lit material needs a lens material to start from; without one the node gets neither light
    // nor glow.
    if (!lens || lens->materials.empty() || !lens->materials.front()) return;
    auto& lamp = node.Add<LightObject>();
    lamp.CarLightType = kind.type;
    lamp.IsSoftSwitch = kind.soft;
    lamp.Renderer = lens;
    // A hard lamp carries its full brightness in the material: a red of 0.8 becomes an emission of
    // 2.0.
    lamp.OnLightMaterial = LitLens(*lens->materials.front(), kind.soft ? 1.0f : 2.5f);

    SceneObject& glow = node.AddInactiveChild("Glow");
    // The sign of z tells the front of the car from the rear, so the nodes must be placed relative
    // to the car's middle. A z of exactly 0 counts as rear.
    const bool facesForward = node.LocalPosition().z > 0;
    glow.SetLocalRotation(LookRotation(facesForward ? ForwardAxis : -ForwardAxis));
    auto& halo = glow.Add<LampGlow>();
    halo.color = kind.glow;
    halo.size = kind.glowSize;
    // The glow was created inactive and is handed over for the lamp to control.
    lamp.LightGO = glow;
}

}  // namespace

void AddCarLamps(SceneObject& car) {
    for (const LampKind& kind : Kinds) {
        if (SceneObject* node = car.Find(kind.node)) AddLamp(*node, kind);
    }
    // Added even if the model has no lamp nodes.
    car.Add<CarLighting>();
}

}  // namespace Vantor
