/*
 * Draws what a vehicle's wheels and collisions leave in the scene. Start finds the vehicle,
 * subscribes to its events and makes a holder object outside the vehicle; Update then goes through
 * the wheels, emitting ground particles and keeping or releasing a tyre mark for each. A mark
 * moves in a circle: taken from the pool, hung on a slipping wheel, released to the holder to
 * fade, and returned to the pool. Collisions come in through callbacks and share one time limit,
 * whether they are hits or scrapes.
 */
#include "vehicle/effects/vehicle_vfx.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/stage.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr char EffectsHolderName[] = "Effects Holder";
constexpr float SpeedOfFullParticles = 30;  // m/s

// Shared by the vehicles of a scene: the first one to ask creates it, and later ones find it by
// name.
SceneObject& EffectsHolder(World& world) {
    SceneObject& root = world.Scenes().ActiveRoot();
    if (SceneObject* holder = root.Find(EffectsHolderName)) return *holder;
    return root.AddChild(EffectsHolderName);
}

}  // namespace

bool VehicleVFX::FindVehicle() {
    if (!vehicle_) vehicle_ = Object().GetInParents<VehicleController>();
    return static_cast<bool>(vehicle_);
}

void VehicleVFX::Start() {
    // Only the settings of the model are used, so it must not draw a mark itself.
    if (TrailRef) TrailRef->Object().SetActive(false);
    if (!FindVehicle()) {
        LogError("[{}] VehicleVFX without VehicleController in parent", Object().name);
        return SetEnabled(false);
    }
    vehicle_->BeforeResetVehicleAction.Subscribe(this, &VehicleVFX::ReleaseAllTrails);
    vehicle_->CollisionAction.Subscribe(this, &VehicleVFX::OnCollision);
    vehicle_->CollisionStayAction.Subscribe(this, &VehicleVFX::OnCollisionStay);
    parentForEffects_ = EffectsHolder(GetWorld()).AddChild(fmt::format("Effects for {}", vehicle_->VehicleName));
}

void VehicleVFX::OnDestroy() {
    if (vehicle_) {
        vehicle_->BeforeResetVehicleAction.Unsubscribe(this);
        vehicle_->CollisionAction.Unsubscribe(this);
        vehicle_->CollisionStayAction.Unsubscribe(this);
    }
    // The holder lies outside the vehicle and would outlive it, along with the pooled and fading
    // trails beneath it.
    if (parentForEffects_) parentForEffects_->Destroy();
}

void VehicleVFX::Update(float) {
    // One draw per frame, shared by the wheels, so their particles vary together.
    const float random = Service<Stage>().random.Value();
    for (const auto& wheel : vehicle_->Wheels) {
        if (!wheel) continue;
        const bool slipping = wheel->HasForwardSlip() || wheel->HasSideSlip();
        if (!wheel->IsDead() && vehicle_->VehicleIsVisible()) EmitGroundParticles(*wheel, slipping, random);
        if (!wheel->IsDead() && wheel->IsGrounded() && slipping && !wheel->StopEmitFX) {
            KeepTrail(*wheel);
        } else {
            ReleaseTrail(*wheel);
        }
    }
}

void VehicleVFX::EmitGroundParticles(const Wheel& wheel, bool slipping, float random) {
    const GroundConfig& ground = wheel.CurrentGroundConfig();
    ParticleEmitter* emitter = (slipping ? ground.SlipParticles : ground.IdleParticles).Get();
    if (!emitter) return;
    float intensity = random;
    if (ground.TemperatureDependent) intensity *= wheel.WheelTemperature();
    if (ground.SpeedDependent) {
        // Turns revolutions per minute into m/s at the rim: a radius of 0.3 m at 1000 RPM gives
        // 0.3 * Pi * 1000 / 30, about 31 m/s. Taking the larger of the two speeds lets a wheel
        // that spins on the spot still throw up particles at full strength.
        const float rimSpeed = wheel.Radius() * Pi * wheel.RPM() / 30;
        intensity *= Clamp01(std::max(vehicle_->CurrentSpeed(), rimSpeed) / SpeedOfFullParticles);
    }
    const Vec3 hub = wheel.Position();
    const Quat turn = wheel.Rotation();
    // The particle is born below the hub at the height of the contact. Its size never drops below
    // 1, while its lifetime follows intensity down to zero: a start size of 2.2 and a start
    // lifetime of 3.5 s at intensity 0.2 give size 1 and 0.7 s.
    emitter->Emit({.position = {hub.x, wheel.HitPoint().y, hub.z},
                   .velocity = turn * RightAxis * wheel.CurrentSidewaysSlip() -
                               turn * ForwardAxis * wheel.CurrentForwardSlip() + vehicle_->RB().Velocity(),
                   .size = std::max(1.0f, intensity * emitter->startSize),
                   .lifetime = intensity * emitter->startLifetime,
                   .color = emitter->startColor});
}

void VehicleVFX::KeepTrail(const Wheel& wheel) {
    // Adds an empty entry for a new wheel. Without a model it stays empty, and ReleaseTrail later
    // removes it without pooling anything.
    Ref<TrailRenderer>& trail = activeTrails_[&wheel];
    if (!trail) {
        if (!TrailRef) return;
        trail = TakeTrail();
        trail->Object().SetParent(wheel.Object());
    }
    const Vec3 hub = wheel.WheelView ? wheel.WheelView->Position() : wheel.Position();
    // Measured down from the hub: with a radius of 0.35 m the trail runs 0.30 m below it, 0.05 m
    // clear of the ground, so that the mark does not sink into the surface.
    trail->Object().SetPosition(hub + wheel.Object().Up() * (OffsetHitHeightForTrail - wheel.Radius()));
}

void VehicleVFX::ReleaseTrail(const Wheel& wheel) {
    const auto found = activeTrails_.find(&wheel);
    if (found == activeTrails_.end()) return;
    // Copied, because erasing the entry destroys the reference held in it.
    const Ref<TrailRenderer> trail = found->second;
    activeTrails_.erase(found);
    if (!trail) return;
    // Off the wheel before fading, or the next frames would drag the mark along.
    trail->Object().SetParentKeepingWorldPose(*parentForEffects_);
    StartTask(ReturnToPool(trail));
}

// Ends because ReleaseTrail erases the entry it is given, even one with no trail in it.
void VehicleVFX::ReleaseAllTrails() {
    while (!activeTrails_.empty()) ReleaseTrail(*activeTrails_.begin()->first);
}

TrailRenderer& VehicleVFX::TakeTrail() {
    // Trails destroyed while they waited in the pool leave null references behind.
    std::erase(freeTrails_, nullptr);
    TrailRenderer* trail = nullptr;
    if (!freeTrails_.empty()) {
        trail = freeTrails_.back().Get();
        freeTrails_.pop_back();
    } else {
        SceneObject& copy = parentForEffects_->AddInactiveChild("Tyre mark");
        trail = &copy.Add<TrailRenderer>();
        trail->texture = TrailRef->texture;
        trail->blend = TrailRef->blend;
        trail->lifetime = TrailRef->lifetime;
        trail->width = TrailRef->width;
        trail->minPointDistance = TrailRef->minPointDistance;
        trail->color = TrailRef->color;
    }
    // Emptied before it is shown, so that a reused trail does not join its new mark to the old
    // one.
    trail->Clear();
    trail->Object().SetActive(true);
    return *trail;
}

// The mark stays where it was drawn until it has faded.
Task<> VehicleVFX::ReturnToPool(Ref<TrailRenderer> trail) {
    co_await Seconds(trail->lifetime);
    // The trail may have been destroyed during the wait.
    if (!trail) co_return;
    trail->Clear();
    trail->Object().SetActive(false);
    freeTrails_.push_back(trail);
}

void VehicleVFX::OnCollisionStay(VehicleController& vehicle, const Collision& collision) {
    if (IsScrape(collision, vehicle.RB(), vehicle.CurrentSpeed())) OnCollision(vehicle, collision);
}

void VehicleVFX::OnCollision(VehicleController& vehicle, const Collision& collision) {
    if (!vehicle.VehicleIsVisible()) return;
    const double now = Time().Now();
    // The first collision passes because lastCollisionTime_ starts far in the past. An invisible
    // vehicle returns earlier and does not use up the interval.
    if (now - lastCollisionTime_ < MinTimeBetweenCollisions) return;
    lastCollisionTime_ = now;

    const Vec3 velocity = collision.relativeVelocity;
    // Needs at least one contact; the first one's normal stands for the whole collision.
    const Vec3 normal = collision.contacts.front().normal;
    const float length = glm::length(velocity) * glm::length(normal);
    // The speed along the normal, whatever the normal's length: velocity (3, 4, 0) against normal
    // (0, 2, 0) gives 8 / 2 = 4. A grazing hit therefore counts for little, and a zero vector
    // gives 0 instead of a division by zero.
    const float magnitude = length > 0 ? std::abs(glm::dot(velocity, normal)) / glm::length(normal) : 0;
    const auto* entry = FindCollisionResponse(CollisionParticlesList, collision.other.Object().layer, magnitude);
    ParticleEmitter* emitter = entry ? entry->Value.Get() : DefaultCollisionParticles.Get();
    if (!emitter) return;
    for (const ContactPoint& contact : collision.contacts) {
        emitter->Object().SetPosition(contact.point);
        emitter->Play();
    }
}

}  // namespace Vantor
