/*
 * Fits a built car with its damage parts, sorting the model's nodes by name into panes, lamps,
 * bumpers and a spoiler. Panes and lamps get a health and a broken material, bumpers and spoiler
 * become parts that can hang on a hinge and tear off, and engine and wheels get their health. It
 * sets values up and leaves the reaction to hits to the components. The controller's wheels and
 * engine must be filled in beforehand, and the car must not have woken yet.
 */
#include "vehicle/damage/car_damage.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr float BumperSwing = 35;   // degrees either way on its hinge
constexpr float SpoilerSwing = 60;  // degrees
constexpr float PartBounce = 0.2f;
constexpr float LargePane = 1;     // m along its longest edge
constexpr float WindSpring = 400;  // N m per radian with which the wind presses a loose part back at tearing speed

// Panes craze to a milky white; lamp lenses go dark and dull.
Material Crazed(const Material& glass) {
    Material broken = glass;
    broken.name = glass.name + " (broken)";
    // Glass that is already denser stays so: an alpha of 0.3 becomes 0.95, one of 1 stays 1.
    broken.color = Color(0.72f, 0.76f, 0.78f, std::max(glass.color.a, 0.95f));
    broken.roughness = 1;
    broken.metallic = 0;
    return broken;
}

Material Smashed(const Material& lens) {
    Material broken = lens;
    broken.name = lens.name + " (broken)";
    broken.color = Color(0.12f, 0.12f, 0.12f, 1);
    broken.emission = Color(0, 0, 0, 1);
    broken.roughness = 0.95f;
    broken.metallic = 0;
    broken.transparent = false;
    return broken;
}

class DamageBuilder {
public:
    DamageBuilder(SceneObject& root, CarController& car, const CarDamageData& data)
        : root_(root), car_(car), data_(data) {}

    void Build() {
        for (const auto& child : root_.Children()) {
            const std::string_view name = child->name;
            if (name.starts_with("Glass_")) AddGlass(*child, data_.glassHealth, Crazed, PaneShards(*child));
            if (name.starts_with("Lamp_")) AddGlass(*child, data_.lampHealth, Smashed, GlassShardsType::Easy);
        }
        if (SceneObject* bumper = root_.Find("Bumper_Front")) AddBumper(*bumper, 1);
        if (SceneObject* bumper = root_.Find("Bumper_Rear")) AddBumper(*bumper, -1);
        if (SceneObject* spoiler = root_.Find("Spoiler")) AddSpoiler(*spoiler);
        // DamageableObject takes the Health it has on waking as its full health, so this must be
        // written before then.
        if (car_.EngineDamageableObject) car_.EngineDamageableObject->Health = data_.engineHealth;
        auto& controller = root_.Add<VehicleDamageController>();
        controller.DamageFactor = data_.damageFactor;
        controller.DeformMultiplier = data_.deformMultiplier;
        controller.MaxDeformRadiusInMaxMag = data_.deformRadius;
        for (const Ref<Wheel>& wheel : car_.Wheels) AddWheel(*wheel, controller);
    }

private:
    using Breaking = Material (*)(const Material&);

    // A windscreen or a rear window bursts louder than a side window.
    static GlassShardsType PaneShards(const SceneObject& node) {
        // The longest edge of the mesh decides: 1.3 m gives Hard, 0.8 m Medium, and exactly 1 m
        // still Hard.
        const Vec3 size = BoundsOf(node).Size();
        return std::max({size.x, size.y, size.z}) >= LargePane ? GlassShardsType::Hard : GlassShardsType::Medium;
    }

    void AddGlass(SceneObject& node, float health, Breaking breaking, GlassShardsType shards) {
        const auto* renderer = node.Get<MeshRenderer>();
        if (!renderer || renderer->materials.empty() || !renderer->materials[0]) return;
        // A lamp is a pane already.
        GlassDO* pane = node.Get<GlassDO>();
        GlassDO& glass = pane ? *pane : node.Add<GlassDO>();
        glass.Health = health;
        glass.SoundShardsType = shards;
        // Nodes with the same source material share one broken copy. Whichever node comes first
        // fills the entry, so if a pane and a lamp shared a material, the first would settle the
        // look of both.
        SharedMaterial& broken = broken_[renderer->materials[0].get()];
        if (!broken) broken = Share(breaking(*renderer->materials[0]));
        glass.BrokenGlassMaterial = broken;
    }

    static Bounds BoundsOf(const SceneObject& node) {
        const auto* renderer = node.Get<MeshRenderer>();
        // A node without a mesh counts as a cube with 1 m edges around its origin, which still
        // gives AddBumper and AddSpoiler a place for their hinges.
        return renderer ? renderer->GetMesh().GetBounds() : Bounds{Vec3(-0.5f), Vec3(0.5f)};
    }

    // Off the car it is a body of its own, with a hull of its mesh.
    DetachableObject& AddPart(SceneObject& node, float mass) {
        auto& part = node.Add<DetachableObject>();
        part.Mass = mass;
        part.LooseForce = data_.looseForce;
        // Makes the part add its hits up: with a looseForce of 15, hits of 6, 6 and 4 leave 9, 3
        // and -1, and the third shakes it loose.
        part.UseLoseHealth = true;
        part.BreakForce = data_.breakForce;
        part.DisableCollidersBeetwenLoseAndDetach = true;
        if (const auto* renderer = node.Get<MeshRenderer>()) {
            auto& hull = node.Add<MeshCollider>();
            hull.SetMesh(renderer->GetMesh().Vertices());
            // DetachableObject notes this state when it wakes and goes back to it on restore, so
            // the hull has to be off by then. Detach turns it on.
            hull.SetEnabled(false);  // the car's own hull covers it while it is in place
            part.CollidersWithState.push_back({hull});
        }
        return part;
    }

    // windFrom is matched with the vehicle's direction: 1 lets the wind tear the part off in
    // forward driving, -1 in reverse. With the default data that takes more than 25 m/s for 1.5 s
    // without a break.
    PartJoint Hinge(Vec3 anchor, Vec3 axis, float swing, int windFrom) const {
        return {.hingeAnchor = anchor,
                .hingeAxis = axis,
                .useLimits = true,
                .minLimit = -swing,
                .maxLimit = swing,
                .bounciness = PartBounce,
                .UseDetachSpeed = true,
                .springForceMaxSpeed = WindSpring,
                .maxDetachSpeed = data_.tearSpeed,
                .carDirection = windFrom,
                .DetachTime = data_.tearTime};
    }

    // It droops from one end, or from its edge against the body.
    void AddBumper(SceneObject& node, int end) {
        DetachableObject& part = AddPart(node, data_.bumperMass);
        const Bounds box = BoundsOf(node);
        const Vec3 middle = box.Center();
        // The edge toward the car's middle: the rear edge of a front bumper, the front edge of a
        // rear one.
        const float inner = end > 0 ? box.min.z : box.max.z;
        // One of the three is drawn at random when the bumper comes loose.
        part.Joints = {
            Hinge({box.min.x, box.max.y, middle.z}, ForwardAxis, BumperSwing, end),
            Hinge({box.max.x, box.max.y, middle.z}, ForwardAxis, BumperSwing, end),
            Hinge({middle.x, box.max.y, inner}, RightAxis, BumperSwing, end),
        };
    }

    // It flips back about its front edge.
    void AddSpoiler(SceneObject& node) {
        DetachableObject& part = AddPart(node, data_.bumperMass / 2);
        const Bounds box = BoundsOf(node);
        part.Joints = {Hinge({box.Center().x, box.min.y, box.max.z}, RightAxis, SpoilerSwing, 1)};
    }

    // A wheel that comes off rolls away on a hull of its tyre; its model is not dented.
    void AddWheel(Wheel& wheel, VehicleDamageController& controller) {
        wheel.Health = data_.wheelHealth;
        if (!wheel.WheelView) return;
        SceneObject& view = *wheel.WheelView;
        controller.IgnoreFindInChildsMeshesAndColliders.emplace_back(view);
        std::vector<Vec3> points;
        for (const MeshRenderer* renderer : view.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
            for (const Vec3 vertex : renderer->GetMesh().Vertices()) {
                // Each renderer has its own space, so the vertices pass through world space into
                // that of the view, where the collider sits.
                points.push_back(view.InverseTransformPoint(renderer->Object().TransformPoint(vertex)));
            }
        }
        if (points.empty()) return;
        auto& tyre = view.Add<MeshCollider>();
        tyre.SetMesh(std::move(points));
        // The PhysicsWheel carries the car while the wheel is on, so this hull starts switched
        // off.
        tyre.SetEnabled(false);
    }

    SceneObject& root_;
    CarController& car_;
    const CarDamageData& data_;
    std::map<const Material*, SharedMaterial> broken_;
};

}  // namespace

void AddDamageModel(SceneObject& root, CarController& car, const CarDamageData& data) {
    DamageBuilder(root, car, data).Build();
}

}  // namespace Vantor
