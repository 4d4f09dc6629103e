// What both stages of a surface share. A variant is UNLIT, MATTE or GLOSSY; it may be TEXTURED, and SHADOWED with
// SOFT_SHADOWS. Matte light is worked out at the vertices, which leaves the many pixels of the ground little to do.

uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunLight;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uColor;
uniform vec3 uEmission;

VARYING vec4 vColorFog;  // MATTE: as lit by the ambient alone
#ifdef MATTE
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
