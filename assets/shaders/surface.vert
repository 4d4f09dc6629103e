#define VARYING out
#include "instance.glsl"
#include "surface.glsl"

layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;  // m
uniform float uFogDensity;
uniform float uDoubleSided;

void main() {
    vec3 position = worldPosition();
    gl_Position = uViewProjection * vec4(position, 1.0);

    vec3 toEye = uEye - position;
    vec3 normal = normalize(vec4(aNormal, 0.0) * aWorldRows);
    normal *= dot(normal, toEye) * uDoubleSided < 0.0 ? -1.0 : 1.0;
    float facingSun = max(dot(normal, uSunDirection), 0.0);
    float fog = 1.0 - exp(-uFogDensity * length(toEye));

    vec3 shaded = aColor.rgb * uColor.rgb;
    vec3 sunlit = shaded;
#ifdef MATTE
    vec3 albedo = shaded * shaded;
    vec3 sunless = albedo * ambientLight(normal) + uEmission;
    shaded = sqrt(sunless);
    sunlit = sqrt(sunless + albedo * uSunLight * facingSun);
#endif
#ifdef FINISHED_AT_VERTICES
    shaded = finish(shaded, fog);
    sunlit = finish(sunlit, fog);
#endif
#if defined(MATTE) && defined(SHADOWED)
    vColorFog = vec4(shaded, fog);
    vSunlit = sunlit;
#else
    vColorFog = vec4(sunlit, fog);
#endif

#ifdef GLOSSY
    vNormal = normal;
    vToEye = toEye;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
#ifdef SHADOWED
    // Looked up a little off the surface, or one that the sun grazes would shadow itself in stripes.
    vec3 lifted = position + (normal * (1.8 - facingSun) + uSunDirection) * uShadowTexel;
    vInShadowMap = (uShadowMatrix * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
}
