uniform vec2 screenSize;

layout(location = 0) in vec2 position;  // pixels
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;  // premultiplied

out vec2 texturePoint;
out vec4 tint;

void main() {
    texturePoint = uv;
    tint = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
