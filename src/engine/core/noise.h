#pragma once

namespace engine {

// Smooth gradient noise, 0..1, with features about one unit apart. It is 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

}  // namespace engine
