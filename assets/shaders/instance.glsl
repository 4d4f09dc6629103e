layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat3x4 aWorldRows;

vec3 worldPosition() {
    return vec4(aPosition, 1.0) * aWorldRows;
}
