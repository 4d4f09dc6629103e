/*
 * Keeps what touched in the latest step beside what touched in the one before, so that comparing
 * the two tells new, lasting and ended contacts apart. `Report` is the one way in and belongs
 * after each step, once: a second call would take the same contacts for lasting ones.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/physics/collision.h"

class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace engine {

class Component;

// Finds what touches after a step and calls the contact hooks: on each collider's object, then on its body's.
class ContactReporter {
public:
    void Report(btDispatcher& dispatcher, std::span<Collider* const> colliders);

private:
    // References rather than pointers, since a pair is kept into the next step and its colliders
    // may be destroyed by then.
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;

        bool operator==(const Pair& other) const;
    };

    // As collider `a` sees it.
    struct Impact {
        Pair pair;
        Vec3 impulse{0};
        Vec3 relativeVelocity{0};
        // Only the first `contactCount` are filled.
        std::array<ContactPoint, 4> contacts;
        size_t contactCount = 0;

        Impact FromOtherSide() const;
    };

    static Collider* ColliderOf(const btCollisionObject& object, int part);
    static Vec3 VelocityBeforeStep(const Collider& collider);
    static bool Overlap(const Collider& a, const Collider& b);

    void FindImpact(const btPersistentManifold& manifold);
    void FindOverlaps(std::span<Collider* const> colliders);
    void ReportImpacts();
    void ReportOverlaps();
    void Tell(const Impact& impact, void (Component::*hook)(const Collision&));
    void Tell(const Pair& pair, void (Component::*hook)(Collider&));
    template <class Call>
    void ForListeners(const Collider& collider, Call call);

    std::vector<Impact> impacts_;
    std::vector<Impact> previousImpacts_;
    std::vector<Pair> overlaps_;
    std::vector<Pair> previousOverlaps_;
    // Scratch space of `ForListeners`, kept to reuse its storage.
    std::vector<Component*> listeners_;
};

}  // namespace engine
