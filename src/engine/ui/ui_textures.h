#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/gl.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect.h"

namespace engine {

// A premultiplied picture in a texture.
struct UiSprite {
    const gl::Texture* texture = nullptr;
    Rect uv;  // min is the picture's bottom left
    Vec2 size{0};
    bool opaque = false;
};

// What the widgets are painted with. Glyphs and small pictures share one atlas, so that most of a screen is one draw.
class UiTextures {
public:
    struct GlyphSprite {
        UiSprite sprite;  // no texture for a space
        Vec2 topLeft{0};
    };

    UiTextures(const Assets& assets, Fonts& fonts);

    const UiSprite& White() const { return white_; }
    const GlyphSprite& GlyphOf(FontWeight weight, char32_t character, int pixelsPerEm);
    // An SVG is drawn to fit these pixels, or to cover them.
    const UiSprite& PictureOf(const std::string& path, glm::ivec2 pixels, bool covers);

    // Starts afresh when the atlas has filled up or the large pictures have piled up. No sprite lasts across this.
    void Tidy();

private:
    UiSprite Store(Picture picture, gl::Mipmaps mipmaps);
    std::optional<glm::ivec2> FindRoom(glm::ivec2 size);
    void Clear();

    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    const Assets& assets_;
    Fonts& fonts_;
    gl::Texture atlas_;
    std::vector<Shelf> shelves_;
    bool atlasIsFull_ = false;
    std::vector<std::unique_ptr<gl::Texture>> separate_;
    size_t separateBytes_ = 0;
    UiSprite white_;
    std::unordered_map<uint64_t, GlyphSprite> glyphs_;
    std::map<std::string, std::map<std::tuple<int, int, bool>, UiSprite>> pictures_;
};

}  // namespace engine
