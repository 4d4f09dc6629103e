#pragma once

#include <cmath>

#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/sky.h"
#include "engine/render/sprite_effect.h"

namespace engine {

// What the passes may spend. The defaults are for a real GPU.
struct Quality {
    int shadowMapSize = 2048;  // texels
    float shadowReach = 42;    // m around a point ahead of the camera
    bool softShadows = true;
    gl::Mipmaps mipmaps = gl::Mipmaps::Blended;
    gl::Mipmaps spriteMipmaps = gl::Mipmaps::Blended;
    float anisotropy = 8;
    float smallestAngle = 0.004f;  // rad across, below which an object is left out
    float smokeCoverage = 12;      // how many screens' worth of pixels smoke may fill
    float sceneScale = 1;          // of the screen's size, at which the 3D scene is drawn, unless its camera says
    int textureHalvings = 0;       // of each side of the scene's pictures, before they are uploaded
};

// What every pass needs to know about the picture being drawn.
struct Frame {
    Viewpoint viewpoint;
    Mat4 viewProjection;
    const Lighting& lighting;
    Frustum frustum{viewProjection};

    // The shaders square a colour to get its light, where sRGB would raise it to 2.2; lights are bent to match.
    Vec3 Exposed(Vec3 light) const { return glm::pow(light * lighting.exposure, Vec3(2 / 2.2f)); }
};

}  // namespace engine
