#include "engine/render/sprite_pass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/picture.h"

namespace engine {
namespace {

constexpr float FaintestAlpha = 0.008f;
constexpr float SmokeCoverage = 0.002f;  // of the screen; smaller sprites cost little, and each is seen for itself

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
};

Bounds BoundsOf(const Sprite& sprite) {
    Bounds box{sprite.corners[0], sprite.corners[0]};
    for (const Vec3 corner : sprite.corners) box.Encapsulate(corner);
    return box;
}

// The share of the screen under the box around the sprite's corners.
float CoverageOf(const Sprite& sprite, const Mat4& viewProjection) {
    Vec2 low(1);
    Vec2 high(-1);
    for (const Vec3 corner : sprite.corners) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        const Vec2 onScreen = glm::clamp(Vec2(clip) / std::max(clip.w, 0.01f), -1.0f, 1.0f);
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return (high.x - low.x) * (high.y - low.y) / 4;
}

// 1 far away, 0 for a sprite so near that it would blot out the view.
float NearFade(const Sprite& sprite, float depth) {
    const float width = glm::distance(sprite.corners[0], sprite.corners[1]);
    return InverseLerp(0.6f * width, 1.6f * width, depth);
}

// Smoke and paper scatter light from all sides, so one colour of light serves for all of them.
Vec3 ScatteredLight(const Frame& frame) {
    const Lighting& lighting = frame.lighting;
    return glm::sqrt(glm::min(frame.Exposed(lighting.skyAmbient + lighting.sunColor * 0.28f), 1.0f));
}

Vec4 Premultiplied(Color color, SpriteEffect::Blend blend, Vec3 light) {
    const float alpha = Clamp01(color.a);
    const Vec3 shown = Vec3(color.r, color.g, color.b) * alpha;
    return blend == SpriteEffect::Blend::Additive ? Vec4(shown, 0) : Vec4(shown * light, alpha);
}

}  // namespace

SpritePass::SpritePass(const Assets& assets, const Quality& quality)
    : assets_(assets),
      quality_(quality),
      program_(assets, "sprite"),
      geometry_(sizeof(SpriteVertex), {{3, offsetof(SpriteVertex, position)},
                                       {2, offsetof(SpriteVertex, uv)},
                                       {4, offsetof(SpriteVertex, color)}}) {}

void SpritePass::DrawOnGround(const Frame& frame, const std::vector<const SpriteEffect*>& effects) {
    Collect(frame, effects, true);
    Draw(frame);
}

void SpritePass::DrawInAir(const Frame& frame, const std::vector<const SpriteEffect*>& effects) {
    Collect(frame, effects, false);
    ThinOutSmoke();
    // Light is added last and in any order, which keeps its textures in runs.
    std::ranges::stable_sort(items_, std::greater(), [](const Item& item) {
        return item.effect->blend == SpriteEffect::Blend::Additive ? 0 : item.depth;
    });
    Draw(frame);
}

void SpritePass::Collect(const Frame& frame, const std::vector<const SpriteEffect*>& effects, bool onGround) {
    items_.clear();
    std::vector<Sprite> sprites;
    for (const SpriteEffect* effect : effects) {
        if (effect->LiesOnGround() != onGround) continue;
        sprites.clear();
        effect->AppendSprites(frame.viewpoint, sprites);
        for (Sprite& sprite : sprites) {
            const Bounds box = BoundsOf(sprite);
            const float depth = glm::dot(box.Center() - frame.viewpoint.position, frame.viewpoint.forward);
            if (!onGround) sprite.color.a *= NearFade(sprite, depth);
            if (sprite.color.a < FaintestAlpha || !frame.frustum.Touches(box)) continue;
            items_.push_back({sprite, effect, depth, CoverageOf(sprite, frame.viewProjection)});
        }
    }
}

// Over the budget, a share of the large puffs is left out and the rest are made denser to look the same. Each has
// its own fixed place in the queue and fades as the share nears it, so none flickers.
void SpritePass::ThinOutSmoke() {
    const auto isSmoke = [](const Item& item) {
        return item.coverage > SmokeCoverage && item.effect->blend == SpriteEffect::Blend::Alpha;
    };
    float coverage = 0;
    for (const Item& item : items_) coverage += isSmoke(item) ? item.coverage : 0;
    if (coverage <= quality_.smokeCoverage) return;

    const float kept = quality_.smokeCoverage / coverage;
    for (Item& item : items_) {
        if (!isSmoke(item)) continue;
        const float dense = 1 - std::pow(1 - Clamp01(item.sprite.color.a), std::min(1 / kept, 8.0f));
        item.sprite.color.a = dense * InverseLerp(kept, kept * (0.7f + 0.3f * kept), item.sprite.dispensability);
    }
    std::erase_if(items_, [](const Item& item) { return item.sprite.color.a < FaintestAlpha; });
}

void SpritePass::Draw(const Frame& frame) {
    if (items_.empty()) return;
    constexpr Vec2 CornerUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    constexpr int Corners[] = {0, 1, 2, 0, 2, 3};
    const Vec3 light = ScatteredLight(frame);
    std::vector<SpriteVertex> vertices;
    vertices.reserve(items_.size() * std::size(Corners));
    for (const Item& item : items_) {
        const Vec4 color = Premultiplied(item.sprite.color, item.effect->blend, light);
        for (const int corner : Corners) vertices.push_back({item.sprite.corners[corner], CornerUvs[corner], color});
    }
    geometry_.SetVertices(vertices);

    program_.Use();
    program_.Set("uViewProjection", frame.viewProjection);
    program_.Set("uInAir", items_.front().effect->LiesOnGround() ? 0.0f : 1.0f);
    gl::CullBackFaces(false);
    for (size_t first = 0, end = 0; first < items_.size(); first = end) {
        const std::string& texture = items_[first].effect->texture;
        while (end < items_.size() && items_[end].effect->texture == texture) ++end;
        TextureAt(texture).Bind();
        geometry_.Draw(first * std::size(Corners), (end - first) * std::size(Corners));
    }
}

const gl::Texture& SpritePass::TextureAt(const std::string& path) {
    if (const auto loaded = textures_.find(path); loaded != textures_.end()) return loaded->second;
    Picture picture = path.empty() ? Picture::Filled({1, 1}, {}) : LoadPicture(assets_, path);
    picture.PremultiplyAlpha();
    return textures_.try_emplace(path, picture, gl::Sampling{.mipmaps = quality_.spriteMipmaps}).first->second;
}

}  // namespace engine
