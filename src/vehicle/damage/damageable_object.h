#pragma once

#include <limits>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Vantor {

// A part of a vehicle that has a health.
class DamageableObject : public engine::Component {
public:
    float Health = 100;
    float MaxDamage = std::numeric_limits<float>::infinity();  // from one hit

    // With the change: negative for a hit.
    engine::Event<float> OnChangeHealthAction;
    engine::Event<> OnDeathAction;

    bool IsInited() const { return isInited_; }
    float InitHealth() const { return initHealth_; }
    // 0..1
    float HealthPercent() const { return isInited_ ? engine::Clamp01(Health / initHealth_) : 1; }
    bool IsDead() const { return Health <= 0; }
    // The middle of the part's own mesh; its origin when it has none.
    engine::Vec3 LocalCenterPoint() const { return localCenterPoint_; }

    void Awake() override;
    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    void Kill();
    virtual void RestoreObject();

protected:
    virtual void DoDeath() {}

private:
    void Die();

    bool isInited_ = false;
    float initHealth_ = 0;
    engine::Vec3 localCenterPoint_{0};
};

// A damageable part that a hit can push out of place.
class MoveableDO : public DamageableObject {
public:
    engine::Vec3 InitialPos() const { return initialPos_; }

    void InitDamageObject() override;
    void RestoreObject() override;
    virtual void MoveObject(engine::Vec3 offset);

private:
    engine::Vec3 initialPos_{0};
};

}  // namespace Vantor
