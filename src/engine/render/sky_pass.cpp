/*
 * Draws the panorama on a dome and derives from it the round map that glossy surfaces reflect.
 * Prepare makes both textures and has to run before Draw or Reflection, which dereference them
 * unchecked. The dome's texture coordinates and the cropping of the picture both follow DrawnRows,
 * so they must change together.
 */
#include "engine/render/sky_pass.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr int DomeColumns = 48;
constexpr int DomeRows = 24;
// 13 of 24 rows, which reaches 97.5° from straight up, or 7.5° below the horizon.
constexpr int DrawnRows = DomeRows / 2 + 1;  // the ground hides the rest
constexpr int ReflectionSize = 256;
constexpr Color NoSky{0.05f, 0.05f, 0.06f};

struct DomeVertex {
    Vec3 direction;
    Vec2 uv;
};

Vec3 DirectionAt(Vec2 uv) {
    const float heading = (uv.x - 0.5f) * 2 * Pi;
    const float level = std::sin(uv.y * Pi);
    return {std::sin(heading) * level, std::cos(uv.y * Pi), std::cos(heading) * level};
}

std::vector<DomeVertex> DomeTriangles() {
    std::vector<DomeVertex> vertices;
    for (int row = 0; row < DrawnRows; ++row) {
        for (int column = 0; column < DomeColumns; ++column) {
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 uv = (Vec2(column, row) + corner) / Vec2(DomeColumns, DomeRows);
                // The direction uses the full panorama's v, while the texture holds just the drawn
                // rows, so v is stretched: the lowest edge, 13/24, becomes 1.
                vertices.push_back({DirectionAt(uv), {uv.x, uv.y * DomeRows / DrawnRows}});
            }
        }
    }
    return vertices;
}

// The point of the panorama that a point of the reflection map, -1..1, shows: the shader's lookup, undone.
Vec2 PanoramaUv(Vec2 inMap) {
    // The map's centre looks straight up and its rim straight down, with the horizon at a radius
    // of about 0.71. The square's corners lie outside the circle and are clamped to straight down,
    // which keeps acos in range.
    const float height = 1 - 2 * std::min(SquaredLength(inMap), 1.0f);
    return {0.5f + std::atan2(inMap.x, inMap.y) / (2 * Pi), std::acos(height) / Pi};
}

// Unlike the panorama, it has no seam and is read without trigonometry.
Picture ReflectionMap(const Picture& panorama) {
    constexpr glm::ivec2 Taps[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // A panorama 1024 high gives a spacing of 2. Below 512 it is 0, and the four taps read the
    // same pixel.
    const int spacing = panorama.size.y / ReflectionSize / 2;
    Picture map = Picture::Filled(glm::ivec2(ReflectionSize), {});
    for (int y = 0; y < ReflectionSize; ++y) {
        for (int x = 0; x < ReflectionSize; ++x) {
            const glm::ivec2 source =
                PanoramaUv((Vec2(x, y) + 0.5f) * (2.0f / ReflectionSize) - 1.0f) * Vec2(panorama.size);
            Color sum{0, 0, 0, 0};
            for (const glm::ivec2 tap : Taps) {
                // Taps past an edge repeat the edge pixel, at the seam too, rather than wrapping
                // round.
                const glm::ivec2 at = glm::clamp(source + tap * spacing, glm::ivec2(0), panorama.size - 1);
                sum = sum + panorama.At(at.x, at.y);
            }
            map.Set(x, y, sum * (1.0f / std::size(Taps)));
        }
    }
    return map;
}

}  // namespace

SkyPass::SkyPass(const Assets& assets, const Quality& quality)
    : assets_(assets),
      halvings_(quality.textureHalvings),
      program_(assets, "sky"),
      dome_(sizeof(DomeVertex), {{3, offsetof(DomeVertex, direction)}, {2, offsetof(DomeVertex, uv)}}) {
    dome_.SetVertices(DomeTriangles());
}

void SkyPass::Prepare(const Lighting& lighting) {
    // An empty path equals the initial path_, so without the check for a texture a scene with no
    // panorama would never get its plain one.
    if (panorama_ && path_ == lighting.panorama) return;
    path_ = lighting.panorama;
    Picture picture = path_.empty() ? Picture::Filled({1, 1}, NoSky) : LoadPicture(assets_, path_);
    // Made before the crop, because reflections also need the part below the horizon.
    reflection_.emplace(ReflectionMap(picture), gl::Sampling{.mipmaps = gl::Mipmaps::Nearest});
    picture.size.y = std::max(picture.size.y * DrawnRows / DomeRows, 1);
    for (int i = 0; i < halvings_; ++i) picture = Halved(picture);
    panorama_.emplace(picture);
}

void SkyPass::Draw(const Frame& frame) const {
    program_.Use();
    program_.Set("uViewProjection", frame.viewProjection);
    panorama_->Bind();
    gl::CullBackFaces(false);
    dome_.Draw(0, size_t{DrawnRows} * DomeColumns * 6);
}

}  // namespace engine
