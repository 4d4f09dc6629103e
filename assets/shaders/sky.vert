layout(location = 0) in vec3 aDirection;
layout(location = 1) in vec2 aUv;

uniform mat4 uViewProjection;

out vec2 vUv;

void main() {
    vUv = aUv;
    // A direction has no distance: it lands on the far plane wherever the camera is.
    gl_Position = (uViewProjection * vec4(aDirection, 0.0)).xyww * vec4(1.0, 1.0, 0.999999, 1.0);
}
