/*
 * Makes and caches the sprites that widgets are painted with. GlyphOf and PictureOf look in their
 * maps first and on a miss load the pixels and pass them to Store, which premultiplies them and
 * picks the shared atlas or a texture of their own. Room in the atlas is not given back piece by
 * piece: FindRoom flags it as full, and the next Tidy drops everything at once.
 */
#include "engine/ui/ui_textures.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int AtlasSize = 2048;
constexpr int LargestInAtlas = 200;
constexpr int ShelfStep = 8;
constexpr size_t SeparateBudget = 192 << 20;  // bytes

// Repeats the edge pixels, or leaves a clear margin, so that filtering never reads a neighbour in the atlas.
Picture WithMargin(const Picture& picture, bool repeatsEdge) {
    Picture padded = Picture::Filled(picture.size + 2, {0, 0, 0, 0});
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const glm::ivec2 wanted(x - 1, y - 1);
            // The nearest picture pixel, which differs from the wanted one only in the margin. For
            // a 3x3 picture, padded (0, 0) wants (-1, -1) and gets (0, 0).
            const glm::ivec2 source = glm::clamp(wanted, glm::ivec2(0), picture.size - 1);
            if (source != wanted && !repeatsEdge) continue;
            std::copy_n(&picture.bytes[static_cast<size_t>(source.y * picture.size.x + source.x) * 4], 4,
                        &padded.bytes[static_cast<size_t>(y * padded.size.x + x) * 4]);
        }
    }
    return padded;
}

bool IsOpaque(const Picture& picture) {
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) {
        if (picture.bytes[alpha] != 255) return false;
    }
    return true;
}

Picture DrawSvg(const Assets& assets, const std::string& path, glm::ivec2 pixels, bool covers) {
    if (!covers) return LoadPicture(assets, path, pixels);
    // Width first, with the height left to follow. For 100x80 and art twice as wide as tall this
    // gives 100x50, too low, so it is drawn again 80 high and 160 wide.
    Picture fullWidth = LoadPicture(assets, path, {pixels.x, 0});
    return fullWidth.size.y >= pixels.y ? fullWidth : LoadPicture(assets, path, {0, pixels.y});
}

}  // namespace

UiTextures::UiTextures(const Assets& assets, Fonts& fonts)
    : assets_(assets),
      fonts_(fonts),
      atlas_(Picture{glm::ivec2(AtlasSize), std::vector<uint8_t>(size_t{AtlasSize} * AtlasSize * 4)}) {
    Clear();
}

void UiTextures::Tidy() {
    if (atlasIsFull_ || separateBytes_ > SeparateBudget) Clear();
}

void UiTextures::Clear() {
    glyphs_.clear();
    pictures_.clear();
    shelves_.clear();
    separate_.clear();
    separateBytes_ = 0;
    atlasIsFull_ = false;
    // Comes last, as it needs the emptied shelves. Old atlas pixels stay until something is
    // written over them.
    white_ = Store(Picture::Filled({1, 1}, {}), gl::Mipmaps::None);
}

const UiTextures::GlyphSprite& UiTextures::GlyphOf(FontWeight weight, char32_t character, int pixelsPerEm) {
    // Weight starts at bit 32 and the size at bit 40, so a weight must stay below 256.
    const uint64_t key = static_cast<uint64_t>(pixelsPerEm) << 40 | static_cast<uint64_t>(weight) << 32 | character;
    const auto [kept, isNew] = glyphs_.try_emplace(key);
    if (!isNew) return kept->second;
    const Fonts::Glyph glyph = fonts_.Draw(weight, character, pixelsPerEm);
    // The blank entry stays in the map, so a space is not asked for again.
    if (glyph.picture.bytes.empty()) return kept->second;
    // The clear margin is part of the sprite, so its corner moves a pixel left and up: a 10x12
    // glyph becomes 12x14.
    return kept->second = {Store(WithMargin(glyph.picture, false), gl::Mipmaps::None),
                           glyph.topLeft + glm::ivec2(-1, 1)};
}

const UiSprite& UiTextures::PictureOf(const std::string& path, glm::ivec2 pixels, bool covers) {
    const bool isSvg = path.ends_with(".svg");
    UiSprite& sprite = pictures_[path][isSvg ? std::tuple(pixels.x, pixels.y, covers) : std::tuple(0, 0, false)];
    if (sprite.texture) return sprite;
    return sprite = isSvg ? Store(DrawSvg(assets_, path, pixels, covers), gl::Mipmaps::None)
                          : Store(LoadPicture(assets_, path), gl::Mipmaps::Nearest);
}

UiSprite UiTextures::Store(Picture picture, gl::Mipmaps mipmaps) {
    const bool opaque = IsOpaque(picture);
    if (!opaque) picture.PremultiplyAlpha();
    const bool shares = mipmaps == gl::Mipmaps::None && std::max(picture.size.x, picture.size.y) <= LargestInAtlas;
    // When the atlas has no room, the picture gets its own texture instead.
    if (const auto place = shares ? FindRoom(picture.size + 2) : std::nullopt) {
        atlas_.Write(*place, WithMargin(picture, true));
        // Skips the margin. Rows run from the top, so the uv's min takes the larger y.
        const Vec2 first = Vec2(*place + 1) / static_cast<float>(AtlasSize);
        const Vec2 last = Vec2(*place + 1 + picture.size) / static_cast<float>(AtlasSize);
        return {&atlas_, {{first.x, last.y}, {last.x, first.y}}, picture.size, opaque};
    }
    separateBytes_ += picture.bytes.size();
    separate_.push_back(std::make_unique<gl::Texture>(picture, gl::Sampling{.mipmaps = mipmaps}));
    return {separate_.back().get(), {{0, 1}, {1, 0}}, picture.size, opaque};
}

std::optional<glm::ivec2> UiTextures::FindRoom(glm::ivec2 size) {
    // Rounded up to a step, 21 to 24, so that pictures of similar height can share a shelf.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height != height || shelf.used + size.x > AtlasSize) continue;
        shelf.used += size.x;
        return glm::ivec2(shelf.used - size.x, shelf.top);
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > AtlasSize) {
        atlasIsFull_ = true;
        return std::nullopt;
    }
    shelves_.push_back({top, height, size.x});
    return glm::ivec2(0, top);
}

}  // namespace engine
