#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class PhysicsWheel;
class RigidBody;

// Works out the forces of one body's wheels for one step. A tyre is far too stiff for a whole step, so the tyres are
// sub-stepped on a private copy of the body's velocities, and the body gets their sum.
class WheelSolver {
public:
    WheelSolver();
    ~WheelSolver();

    // The wheel has looked for the ground already.
    void Add(PhysicsWheel& wheel) { wheels_.push_back(&wheel); }
    // Solves the wheels added since the last call.
    void Solve(RigidBody& body, float step);

private:
    struct Patch;

    float WeightShare(const RigidBody& body, const PhysicsWheel& wheel) const;
    void CarryBody(RigidBody& body, PhysicsWheel& wheel, float step) const;
    void SpinInAir(PhysicsWheel& wheel, float step) const;
    void Roll(RigidBody& body, float step);

    std::vector<PhysicsWheel*> wheels_;
    std::vector<Patch> patches_;
};

}  // namespace engine
