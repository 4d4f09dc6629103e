// A shown colour is taken to be the square root of its light: near enough to sRGB, and far cheaper.

// Leaves all but the brightest colours as painted, and rolls those off toward white instead of clipping them.
vec3 toneMap(vec3 shown) {
    const float knee = 0.72;
    vec3 over = max(shown - knee, 0.0);
    vec3 rolled = shown - over * over / (over + 1.0 - knee + 0.06);
    return min(rolled + 0.12 * max(max(shown.r, max(shown.g, shown.b)) - 1.1, 0.0), 1.0);
}
