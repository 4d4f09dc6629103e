uniform sampler2D uPanorama;

in vec2 vUv;
out vec4 oColor;

void main() {
    oColor = texture(uPanorama, vUv);
}
