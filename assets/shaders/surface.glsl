// What both stages of a surface share. A variant is UNLIT, MATTE or GLOSSY; it may be TEXTURED, and SHADOWED with
// SOFT_SHADOWS. Matte light is worked out at the vertices, which leaves the many pixels of the ground little to do.

#include "tone.glsl"

uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;

// With no texture and no gloss, the vertices can settle the colour on the screen.
#if !defined(TEXTURED) && !defined(GLOSSY)
#define FINISHED_AT_VERTICES
#endif

VARYING vec4 vColorFog;  // MATTE and SHADOWED: as lit by the ambient alone
#if defined(MATTE) && defined(SHADOWED)
VARYING vec3 vSunlit;
#endif
#ifdef GLOSSY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef SHADOWED
VARYING vec3 vInShadowMap;
#endif

vec3 ambientLight(vec3 normal) {
    return mix(uGroundLight, uSkyLight, normal.y * 0.5 + 0.5);
}

vec3 finish(vec3 color, float fog) {
#ifndef UNLIT
    color = toneMap(color);
#endif
    return mix(color, uFogColor, fog);
}
