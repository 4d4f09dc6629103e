layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform float uInAir;

out vec2 vUv;
out float vClearance;
flat out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    // Smoke thins out toward the ground, which would otherwise cut it along a hard line.
    vClearance = uInAir * aColor.a > 0.0 ? aPosition.y / 0.3 : 1.0;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
