#pragma once

namespace engine {

// Grip by slip: it rises to the extremum, eases to the asymptote and stays there.
struct FrictionCurve {
    float extremumSlip = 0.15f;
    float extremumValue = 1.1f;  // friction coefficient
    float asymptoteSlip = 0.6f;
    float asymptoteValue = 1;
    float stiffness = 1;  // multiplies both values
};

struct Suspension {
    float distance = 0.2f;      // m of travel; the wheel rests in the middle of it under any load
    float frequency = 1.8f;     // Hz
    float dampingRatio = 0.6f;  // 1 is critical
};

}  // namespace engine
