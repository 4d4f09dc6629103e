#define VARYING in
#include "surface.glsl"

uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uReflection;
uniform float uMetallic;
uniform float uRoughness;

out vec4 oColor;

float sunShare() {
#ifndef SHADOWED
    return 1.0;
#else
#ifdef SOFT_SHADOWS
    float texel = 1.0 / float(textureSize(uShadowMap, 0).x);
    float share = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) share += texture(uShadowMap, vInShadowMap + vec3(x, y, 0) * texel) / 9.0;
    }
#else
    float share = textureLod(uShadowMap, vInShadowMap, 0.0);
#endif
    // Shadows thin out toward the rim of the map, so that they never pop in.
    vec2 offCentre = vInShadowMap.xy * 2.0 - 1.0;
    return max(share, clamp(dot(offCentre, offCentre) * 2.5 - 1.5, 0.0, 1.0));
#endif
}

#ifdef GLOSSY
// The map is the whole sphere laid flat around straight up, with areas kept.
vec3 reflectedSky(vec3 direction) {
    vec2 uv = direction.xz * inversesqrt(8.0 * direction.y + 8.01) + 0.5;
    vec3 shown = textureLod(uReflection, uv, floor(uRoughness * uRoughness * 16.0)).rgb;
    // The picture stops at white; lamps and the sky around the sun are much brighter than that.
    float peak = min(shown.r, min(shown.g, shown.b));
    peak *= peak;
    peak *= peak;
    return shown * shown * (1.0 + 5.0 * peak * peak);
}

// A coloured base under a clear coat. The result is premultiplied by its alpha.
vec4 glossyLight(vec3 albedo) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facingEye = dot(normal, toEye);
    vec3 mirrored = 2.0 * facingEye * normal - toEye;
    float facingSun = dot(normal, uSunDirection);
    vec3 sun = uSunLight * sunShare();
    vec3 sky = reflectedSky(mirrored);

    // Highlights fall off with the squared distance between the mirrored ray and the sun.
    float offSun = 1.0 - dot(mirrored, uSunDirection);
    float spread = uRoughness * uRoughness;
    float width = 0.0004 + 2.0 * spread * spread;
    float glint = width / (width + offSun);
    float sheen = 0.25 / (0.25 + offSun);
    vec3 sunSeen = sun * clamp(facingSun * 6.0, 0.0, 1.0);

    vec3 ambient = ambientLight(normal);
    vec3 diffuse = ambient + sun * max(facingSun, 0.0);
    vec3 metal = 0.8 * sky + 0.35 * diffuse + sunSeen * sheen * sheen;
    vec3 base = albedo * mix(diffuse, metal, uMetallic) + uEmission;

    float grazing = 1.0 - clamp(facingEye, 0.0, 1.0);
    grazing *= grazing;
    float fresnel = (0.07 + 0.75 * grazing * grazing) * (1.0 - uRoughness);
    vec3 coat = sky * fresnel + sunSeen * glint * glint * (1.0 - uRoughness) * 1.2;
    float cover = uColor.a * (1.0 - fresnel);
    return vec4(base * cover + coat, cover + fresnel);
}
#endif

void main() {
    vec4 color = vec4(vColorFog.rgb, uColor.a);
#if defined(MATTE) && defined(SHADOWED)
    color.rgb = mix(color.rgb, vSunlit, sunShare());
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef GLOSSY
    vec4 light = glossyLight(color.rgb * color.rgb);
    color = vec4(sqrt(light.rgb / light.a), light.a);
#endif
#ifndef FINISHED_AT_VERTICES
    color.rgb = finish(color.rgb, vColorFog.a);
#endif
    oColor = color;
}
