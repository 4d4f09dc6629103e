/*
 * Keeps the health of a vehicle part and tells listeners when it changes or runs out. Waking, or
 * an earlier hit or move, records the starting health, and for a movable part its place as well,
 * which RestoreObject brings back. Dead parts ignore further damage until restored.
 */
#include "vehicle/damage/damageable_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "vehicle/extentions.h"

using namespace engine;

namespace Vantor {

using ActionExtentions::SafeInvoke;

void DamageableObject::Awake() {
    InitDamageObject();
    if (const auto* renderer = Object().Get<MeshRenderer>()) {
        localCenterPoint_ = renderer->GetMesh().GetBounds().Center();
    }
}

void DamageableObject::InitDamageObject() {
    if (!std::exchange(isInited_, true)) initHealth_ = Health;
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    InitDamageObject();
    // Negative damage counts as 0 and cannot heal. Health may drop below zero: 30 less 50 leaves
    // -20, and listeners hear -50.
    const float taken = MathExtentions::Clamp(damage, 0, MaxDamage);
    Health -= taken;
    // Read before the listeners run, so a change they make to Health cannot call off the death.
    const bool fatal = IsDead();
    SafeInvoke(OnChangeHealthAction, -taken);
    if (fatal) Die();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    InitDamageObject();
    Health = 0;
    Die();
}

void DamageableObject::Die() {
    SafeInvoke(OnDeathAction);
    DoDeath();
}

void DamageableObject::RestoreObject() {
    InitDamageObject();
    if (Health == initHealth_) return;
    const float restored = initHealth_ - std::exchange(Health, initHealth_);
    SafeInvoke(OnChangeHealthAction, restored);
}

void MoveableDO::InitDamageObject() {
    // Has to come before the base call, which sets the flag tested here.
    if (!IsInited()) initialPos_ = Object().LocalPosition();
    DamageableObject::InitDamageObject();
}

void MoveableDO::RestoreObject() {
    DamageableObject::RestoreObject();
    Object().SetLocalPosition(initialPos_);
}

void MoveableDO::MoveObject(Vec3 offset) {
    InitDamageObject();
    Object().SetLocalPosition(Object().LocalPosition() + offset);
}

}  // namespace Vantor
