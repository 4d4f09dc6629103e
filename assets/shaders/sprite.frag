uniform sampler2D uTexture;

in vec2 vUv;
flat in vec4 vColor;
out vec4 oColor;

// Both are premultiplied, so a colour with no alpha adds light.
void main() {
    oColor = texture(uTexture, vUv) * vColor;
}
