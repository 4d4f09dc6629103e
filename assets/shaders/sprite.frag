uniform sampler2D uTexture;

in vec2 vUv;
in float vClearance;
flat in vec4 vColor;
out vec4 oColor;

// Both are premultiplied, so a colour with no alpha adds light.
void main() {
    oColor = texture(uTexture, vUv) * vColor * clamp(vClearance, 0.0, 1.0);
}
