#include "engine/physics/wheel_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float LeastSlipDivisor = 2;        // m/s; keeps the slip finite at a standstill
constexpr float StickingSpeed = 0.1f;        // m/s; a slower tyre holds like dry friction, so that nothing creeps
constexpr float RollingResistance = 0.012f;  // share of the load
constexpr float LeastWeightShare = 0.05f;
constexpr float BumpStopRecovery = 0.01f;  // m a step, out of a bottomed suspension

struct Motion {
    Vec3 linear;
    Vec3 angular;
};

// One of the two directions in which a tyre pushes on the body.
class TyreAxis {
public:
    // `inverseSlipDivisor` turns a slip speed into a slip. The `sharers` tyres all push at once.
    TyreAxis(const btRigidBody& body, const WheelHit& hit, Vec3 direction, Vec3 groundVelocity,
             const FrictionCurve& curve, float inverseSlipDivisor, float sharers, float subStep)
        : direction_(direction),
          lever_(glm::cross(hit.point - FromBullet(body.getCenterOfMassPosition()), direction)),
          response_{direction * body.getInvMass(), FromBullet(body.getInvInertiaTensorWorld() * ToBullet(lever_))},
          groundSpeed_(glm::dot(groundVelocity, direction)),
          inverseMass_(sharers * (body.getInvMass() + glm::dot(lever_, response_.angular))),
          perExtremum_(inverseSlipDivisor / curve.extremumSlip),
          perFalloff_(curve.extremumSlip / std::max(curve.asymptoteSlip - curve.extremumSlip, 0.001f)),
          peak_(subStep * hit.load * curve.stiffness * curve.extremumValue),
          asymptote_(subStep * hit.load * curve.stiffness * curve.asymptoteValue) {}

    float Speed(const Motion& motion) const {
        return glm::dot(motion.linear, direction_) + glm::dot(motion.angular, lever_) - groundSpeed_;
    }
    float Peak() const { return peak_; }
    Vec3 TotalImpulse() const { return direction_ * total_; }

    // The implicit step of the friction force C u, where C = load x mu(u) / |u|:  J = h C u* / (1 + h C W).
    // u is the slip speed, u* the same after the wheel's torques, and W the inverse mass that J acts on.
    float Impulse(float slipSpeed, float drivenSlipSpeed, float wheelInverseMass, bool sticking) const {
        const float inverseMass = inverseMass_ + wheelInverseMass;
        if (sticking) return std::clamp(drivenSlipSpeed / inverseMass, -peak_, peak_);

        // h C = grip / speed. Up to the extremum mu is peak x t (2 - t), and u cancels out.
        const float t = std::abs(slipSpeed) * perExtremum_;
        float grip = peak_ * (2 - t) * perExtremum_;
        float speed = 1;
        if (t > 1) {
            const float s = std::min((t - 1) * perFalloff_, 1.0f);
            grip = peak_ + (asymptote_ - peak_) * s * s * (3 - 2 * s);
            speed = std::abs(slipSpeed);
        }
        return std::clamp(grip * drivenSlipSpeed / (speed + grip * inverseMass), -peak_, peak_);
    }

    void Push(Motion& motion, float impulse) {
        motion.linear += response_.linear * impulse;
        motion.angular += response_.angular * impulse;
        total_ += impulse;
    }

private:
    Vec3 direction_;
    Vec3 lever_;
    Motion response_;  // to a unit impulse
    float groundSpeed_;
    float inverseMass_;
    float perExtremum_;  // 1 / the slip speed of the extremum
    float perFalloff_;
    float peak_;  // N s in one sub-step
    float asymptote_;
    float total_ = 0;
};

}  // namespace

// Where a tyre meets the ground, for the length of one step.
struct WheelSolver::Patch {
    Patch(PhysicsWheel& physicsWheel, const RigidBody& body, float sharers, float subStep)
        : wheel(&physicsWheel),
          velocity(body.PointVelocity(wheel->hit_.point) - wheel->groundVelocity_),
          heading(Normalized(glm::cross(wheel->WorldPose().rotation * RightAxis, wheel->hit_.normal))),
          inverseSlipDivisor(1 / std::max(std::abs(glm::dot(velocity, heading)), LeastSlipDivisor)),
          forward(body.Native(), wheel->hit_, heading, wheel->groundVelocity_, wheel->forwardFriction,
                  inverseSlipDivisor, sharers, subStep),
          sideways(body.Native(), wheel->hit_, glm::cross(wheel->hit_.normal, heading), wheel->groundVelocity_,
                   wheel->sidewaysFriction, inverseSlipDivisor, sharers, subStep),
          sticking(glm::length(glm::cross(velocity, wheel->hit_.normal)) < StickingSpeed),
          inverseMass(wheel->radius * wheel->radius / wheel->inertia),
          treadSpeed(wheel->spin_ * wheel->radius),
          motorImpulse(subStep * wheel->motorTorque / wheel->radius),
          brakeImpulse(subStep * (wheel->brakeTorque / wheel->radius + RollingResistance * wheel->hit_.load)) {}

    // The brake is dry friction: when it can hold the wheel against motor and ground, the spin is exactly zero.
    float Drive(float groundSpeed) {
        const float slipSpeed = treadSpeed - groundSpeed;
        const float driven = treadSpeed + motorImpulse * inverseMass;
        float unbraked = driven;
        if (std::abs(driven) <= (brakeImpulse + forward.Peak()) * inverseMass) {
            const float whenLocked = forward.Impulse(slipSpeed, -groundSpeed, 0, sticking);
            unbraked -= whenLocked * inverseMass;
            if (std::abs(unbraked) <= brakeImpulse * inverseMass) {
                treadSpeed = 0;
                return whenLocked;
            }
        }
        const float braked = driven - std::copysign(brakeImpulse * inverseMass, unbraked);
        const float impulse = forward.Impulse(slipSpeed, braked - groundSpeed, inverseMass, sticking);
        treadSpeed = braked - impulse * inverseMass;
        return impulse;
    }

    void SubStep(const Motion& before, Motion& after) {
        const float slide = -sideways.Speed(before);
        forward.Push(after, Drive(forward.Speed(before)));
        sideways.Push(after, sideways.Impulse(slide, slide, 0, sticking));
    }

    void Finish(RigidBody& body, const Motion& motion, float step) const {
        wheel->spin_ = treadSpeed / wheel->radius;
        wheel->hit_.forwardSlip = (treadSpeed - forward.Speed(motion)) * inverseSlipDivisor;
        wheel->hit_.sidewaysSlip = sideways.Speed(motion) * inverseSlipDivisor;
        body.AddForceAtPosition((forward.TotalImpulse() + sideways.TotalImpulse()) / step, wheel->hit_.point);
    }

    PhysicsWheel* wheel;
    Vec3 velocity;  // of the body over the ground, as the step begins
    Vec3 heading;
    float inverseSlipDivisor;
    TyreAxis forward;
    TyreAxis sideways;
    bool sticking;
    // The wheel's spin, as a mass that moves at the tread.
    float inverseMass;
    float treadSpeed;
    float motorImpulse;  // N s in one sub-step
    float brakeImpulse;
};

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::Solve(RigidBody& body, float step) {
    if (wheels_.empty()) return;
    for (PhysicsWheel* wheel : wheels_) {
        if (wheel->grounded_) {
            CarryBody(body, *wheel, step);
        } else {
            SpinInAir(*wheel, step);
        }
    }
    Roll(body, step);
    wheels_.clear();
}

// The shares that add up to one and balance the body about its centre of mass, front to back.
float WheelSolver::WeightShare(const RigidBody& body, const PhysicsWheel& wheel) const {
    const Vec3 center = body.WorldCenterOfMass();
    const Vec3 forward = body.Object().Forward();
    const auto ahead = [&](const PhysicsWheel& one) { return glm::dot(one.Object().Position() - center, forward); };
    const auto count = static_cast<float>(wheels_.size());
    float sum = 0;
    float sumOfSquares = 0;
    for (const PhysicsWheel* other : wheels_) {
        const float distance = ahead(*other);
        sum += distance;
        sumOfSquares += distance * distance;
    }
    const float mean = sum / count;
    const float spread = sumOfSquares - sum * mean;
    const bool hasOneAxle = spread < 0.01f;
    return std::max(1 / count - (hasOneAxle ? 0 : mean * (ahead(wheel) - mean) / spread), LeastWeightShare);
}

void WheelSolver::CarryBody(RigidBody& body, PhysicsWheel& wheel, float step) const {
    WheelHit& hit = wheel.hit_;
    const float closingSpeed = glm::dot(wheel.groundVelocity_ - body.PointVelocity(hit.point), hit.normal);
    const float omega = 2 * Pi * wheel.suspension.frequency;
    const float spring = omega * omega * wheel.offset_ + 2 * wheel.suspension.dampingRatio * omega * closingSpeed;
    // The bump stop takes away the speed that would use up the remaining travel within this step.
    const float travelLeft = std::max(wheel.suspension.distance / 2 - wheel.offset_, -BumpStopRecovery);
    const float bumpStop = (closingSpeed - travelLeft / step) / step;

    hit.load = WeightShare(body, wheel) * body.Mass() * std::max(Physics::Gravity + std::max(spring, bumpStop), 0.0f);
    body.AddForceAtPosition(hit.normal * hit.load, hit.point);
}

void WheelSolver::SpinInAir(PhysicsWheel& wheel, float step) const {
    const float spinPerTorque = step / wheel.inertia;
    wheel.spin_ = MoveTowards(wheel.spin_ + wheel.motorTorque * spinPerTorque, 0, wheel.brakeTorque * spinPerTorque);
}

void WheelSolver::Roll(RigidBody& body, float step) {
    const auto grounded = static_cast<float>(std::ranges::count_if(wheels_, &PhysicsWheel::IsGrounded));
    if (grounded == 0) return;
    const PhysicsWheel::SubSteps& counts = wheels_.front()->subSteps;
    const int subSteps =
        std::max(glm::length(body.Velocity()) < counts.speedThreshold ? counts.below : counts.above, 1);
    const float subStep = step / static_cast<float>(subSteps);

    patches_.clear();
    for (PhysicsWheel* wheel : wheels_) {
        if (wheel->grounded_) patches_.emplace_back(*wheel, body, grounded, subStep);
    }

    // The tyres must feel the other forces too, or they could not hold the body on a slope.
    const btRigidBody& native = body.Native();
    const Motion pull{FromBullet(native.getTotalForce() * native.getInvMass() + native.getGravity()) * subStep,
                      FromBullet(native.getInvInertiaTensorWorld() * native.getTotalTorque()) * subStep};
    Motion motion{body.Velocity(), body.AngularVelocity()};
    for (int i = 0; i < subSteps; ++i) {
        const Motion pulled{motion.linear + pull.linear, motion.angular + pull.angular};
        motion = pulled;
        for (Patch& patch : patches_) patch.SubStep(pulled, motion);
    }
    for (const Patch& patch : patches_) patch.Finish(body, motion, step);
}

}  // namespace engine
