/*
 * Turns the manifolds Bullet holds after a step, and the trigger pairs whose shapes overlap, into
 * the contact hooks of components. `Report` drives it: the lists of the last step are swapped
 * aside, new ones are gathered in full, and only then are hooks called, by comparing new with old.
 * Solid contacts give enter and stay, triggers give enter and exit. Both sides of a pair are told,
 * the second through a mirrored copy.
 */
#include "engine/physics/contact_reporter.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float TouchingDistance = 0.002f;  // m; Bullet also keeps points that are only near

template <class T, class Item, class Projection = std::identity>
bool Holds(const std::vector<T>& list, const Item& item, Projection projection = {}) {
    return std::ranges::find(list, item, projection) != list.end();
}

}  // namespace

// The order does not count, so a pair found as (a, b) in one step and as (b, a) in the next is
// still the same contact.
bool ContactReporter::Pair::operator==(const Pair& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
}

// The points stay where they are; all that has a direction turns round, so that the normals again
// point out of the collider that is now the other. Slots past `contactCount` are flipped too, but
// nothing reads them.
ContactReporter::Impact ContactReporter::Impact::FromOtherSide() const {
    Impact mirrored{{pair.b, pair.a}, -impulse, -relativeVelocity, contacts, contactCount};
    for (ContactPoint& contact : mirrored.contacts) contact.normal = -contact.normal;
    return mirrored;
}

void ContactReporter::Report(btDispatcher& dispatcher, std::span<Collider* const> colliders) {
    // Swapping rather than copying lets both lists keep their storage from step to step.
    std::swap(impacts_, previousImpacts_);
    std::swap(overlaps_, previousOverlaps_);
    impacts_.clear();
    overlaps_.clear();

    // Everything is found before the first hook runs: a hook may change or destroy any of it.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) FindImpact(*dispatcher.getManifoldByIndexInternal(i));
    FindOverlaps(colliders);
    ReportImpacts();
    ReportOverlaps();
}

// For a rigid body the user pointer is the `RigidBody`, and `part` picks the collider within it;
// any other object points to its collider directly. The casts hold only while the user pointers
// are set that way.
Collider* ContactReporter::ColliderOf(const btCollisionObject& object, int part) {
    if (btRigidBody::upcast(&object)) return static_cast<RigidBody*>(object.getUserPointer())->PartAt(part);
    return static_cast<Collider*>(object.getUserPointer());
}

// A collider without a body counts as standing still.
Vec3 ContactReporter::VelocityBeforeStep(const Collider& collider) {
    return collider.body_ ? collider.body_->velocityBeforeStep_ : Vec3(0);
}

void ContactReporter::FindImpact(const btPersistentManifold& manifold) {
    Impact impact;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // A point counts when it is within 2 mm or when the solver pushed on it. At 5 mm with no
        // impulse it is skipped; at 5 mm with an impulse of 0.3 it stays, since the bodies met
        // during the step.
        if (point.getDistance() > TouchingDistance && point.getAppliedImpulse() <= 0) continue;
        // Bullet's normal on B points towards A, which is out of the other collider as `a` sees
        // it.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        impact.pair = {ColliderOf(*manifold.getBody0(), point.m_index0),
                       ColliderOf(*manifold.getBody1(), point.m_index1)};
        // Cannot overflow: a Bullet manifold holds at most four points, the size of the array.
        impact.contacts[impact.contactCount++] = {FromBullet(point.getPositionWorldOnB()), normal};
        // Sums the push along the normals alone; friction is left out.
        impact.impulse += normal * point.getAppliedImpulse();
    }
    // The pair is still empty when no point was kept, so this also drops manifolds that are merely
    // near.
    if (!impact.pair.a || !impact.pair.b) return;
    impact.relativeVelocity = VelocityBeforeStep(*impact.pair.b) - VelocityBeforeStep(*impact.pair.a);
    impacts_.push_back(std::move(impact));
}

// Colliders of one body never overlap, and neither do two that both lack a body. Shapes that are
// not convex never do either, which is what makes the casts below valid.
bool ContactReporter::Overlap(const Collider& a, const Collider& b) {
    if (a.body_ == b.body_ || !a.shape_->isConvex() || !b.shape_->isConvex()) return false;
    const auto* shapeA = static_cast<const btConvexShape*>(a.shape_.get());
    const auto* shapeB = static_cast<const btConvexShape*>(b.shape_.get());
    btGjkEpaSolver2::sResults gap;
    // Measures between the shapes without their margins, and fails when those intersect.
    const bool apart =
        btGjkEpaSolver2::Distance(shapeA, ToBullet(a.worldPose_), shapeB, ToBullet(b.worldPose_), {1, 0, 0}, gap);
    // The margins are added back here: with 0.04 on each shape, a gap of 0.07 is an overlap and
    // one of 0.09 is not.
    return !apart || gap.distance <= shapeA->getMargin() + shapeB->getMargin();
}

void ContactReporter::FindOverlaps(std::span<Collider* const> colliders) {
    for (size_t t = 0; t < colliders.size(); ++t) {
        Collider& trigger = *colliders[t];
        if (!trigger.isTrigger) continue;
        for (size_t o = 0; o < colliders.size(); ++o) {
            Collider& other = *colliders[o];
            // This also keeps a trigger from meeting itself. With triggers at 0 and 2, the pair is
            // found at t = 0 and skipped at t = 2.
            if (other.isTrigger && o <= t) continue;  // each pair of triggers once
            // The bounds are compared first to spare most pairs the costly distance query.
            if (trigger.worldBounds_.Overlaps(other.worldBounds_) && Overlap(trigger, other)) {
                overlaps_.push_back({trigger, other});
            }
        }
    }
}

void ContactReporter::ReportImpacts() {
    for (const Impact& impact : impacts_) {
        const bool goesOn = Holds(previousImpacts_, impact.pair, &Impact::pair);
        const auto hook = goesOn ? &Component::OnCollisionStay : &Component::OnCollisionEnter;
        Tell(impact, hook);
        // The mirrored copy is made after the first side's hooks have run, so a collider they
        // destroyed already reads as empty in it.
        Tell(impact.FromOtherSide(), hook);
    }
}

// Exits are told before enters. A pair that has lost a collider since the last step gets no exit,
// because `Tell` returns on an empty reference.
void ContactReporter::ReportOverlaps() {
    for (const Pair& pair : previousOverlaps_) {
        if (Holds(overlaps_, pair)) continue;
        Tell(pair, &Component::OnTriggerExit);
        Tell({pair.b, pair.a}, &Component::OnTriggerExit);
    }
    for (const Pair& pair : overlaps_) {
        if (Holds(previousOverlaps_, pair)) continue;
        Tell(pair, &Component::OnTriggerEnter);
        Tell({pair.b, pair.a}, &Component::OnTriggerEnter);
    }
}

void ContactReporter::Tell(const Impact& impact, void (Component::*hook)(const Collision&)) {
    if (!impact.pair.a || !impact.pair.b) return;
    const Collision collision{*impact.pair.a, *impact.pair.b,          impact.pair.b->body_.Get(),
                              impact.impulse, impact.relativeVelocity, {impact.contacts.data(), impact.contactCount}};
    ForListeners(collision.own, [&](Component& listener) { (listener.*hook)(collision); });
}

void ContactReporter::Tell(const Pair& pair, void (Component::*hook)(Collider&)) {
    if (!pair.a || !pair.b) return;
    Collider& other = *pair.b;
    ForListeners(*pair.a, [&](Component& listener) { (listener.*hook)(other); });
}

// Listeners are gathered before the first call because a hook may add or remove components on the
// objects being walked. The list is shared by all calls, so a hook must not lead back into this
// method.
template <class Call>
void ContactReporter::ForListeners(const Collider& collider, Call call) {
    const auto gather = [this](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->Has(Hook::Contacts)) listeners_.push_back(component.get());
        }
    };
    listeners_.clear();
    gather(collider.Object());
    // When the body sits on the collider's own object, gathering again would call each listener
    // twice.
    if (collider.body_ && &collider.body_->Object() != &collider.Object()) gather(collider.body_->Object());
    for (Component* listener : listeners_) {
        // Asked just before the call, so a listener that an earlier hook has stopped is passed
        // over.
        if (listener->IsRunning()) call(*listener);
    }
}

}  // namespace engine
