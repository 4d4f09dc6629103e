/*
 * Decodes, edits and saves pictures held as plain RGBA bytes, with SDL doing the file formats.
 * Both loaders wrap the file's content in a stream, let SDL_image decode it, and pass the result
 * to TakePixels, which converts whatever format came out or throws. The streams and the surfaces
 * over a Picture borrow memory, so what they look at must outlive them.
 */
#include "engine/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The content is not copied. SDL gives null for empty content, which the callers check for.
Stream StreamOver(std::string_view content) {
    return {SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), SDL_RWclose};
}

Surface SurfaceOver(const Picture& picture) {
    // SDL wants a writable pointer even where the surface is merely read, as in SavePng. RGBA32
    // means this byte order on either endianness.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.bytes.data()), picture.size.x,
                                               picture.size.y, 32, picture.size.x * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Takes over `decoded` and frees it on every path. Null stands for a failed decoding and ends in
// the error.
Picture TakePixels(SDL_Surface* decoded, std::string_view name) {
    const Surface source(decoded, SDL_FreeSurface);
    if (source && source->w > 0 && source->h > 0) {
        Picture picture{{source->w, source->h}, std::vector<uint8_t>(static_cast<size_t>(source->w) * source->h * 4)};
        // With blending left on, a source with alpha would be mixed into the zeroed pixels and its
        // colours darkened by their alpha.
        SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(decoded, nullptr, SurfaceOver(picture).get(), nullptr) == 0) return picture;
    }
    throw FatalError(fmt::format("{}: not a readable picture", name));
}

}  // namespace

Picture Picture::Filled(glm::ivec2 size, Color color) {
    Picture picture{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    const auto pixel = color.ToBytes();
    for (size_t i = 0; i < picture.bytes.size(); ++i) picture.bytes[i] = pixel[i % 4];
    return picture;
}

Color Picture::At(int x, int y) const {
    // Rows follow each other without padding: in a picture 3 wide, (2, 1) is pixel 5 and starts at
    // byte 20. The position must lie inside the picture.
    const uint8_t* pixel = &bytes[(static_cast<size_t>(y) * size.x + x) * 4];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::Set(int x, int y, Color color) {
    const auto pixel = color.ToBytes();
    std::copy(pixel.begin(), pixel.end(), &bytes[(static_cast<size_t>(y) * size.x + x) * 4]);
}

void Picture::PremultiplyAlpha() {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        // Adding 127 rounds to the nearest: 3 at alpha 128 is 1.51 and becomes 2. An alpha of 255
        // changes nothing. Calling this twice would darken the colours twice.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

Picture Halved(const Picture& picture) {
    // An odd side rounds down, so of 5 columns the last is left out.
    const glm::ivec2 size = glm::max(picture.size / 2, 1);
    Picture half{size, std::vector<uint8_t>(static_cast<size_t>(size.x) * size.y * 4)};
    const auto byteAt = [&picture](int x, int y, int channel) -> int {
        // Matters for a side of 1, where the second row or column does not exist and the first
        // counts twice.
        const glm::ivec2 at = glm::min(glm::ivec2(x, y), picture.size - 1);
        return picture.bytes[(static_cast<size_t>(at.y) * picture.size.x + at.x) * 4 + channel];
    };
    uint8_t* out = half.bytes.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = byteAt(2 * x, 2 * y, channel) + byteAt(2 * x + 1, 2 * y, channel) +
                                byteAt(2 * x, 2 * y + 1, channel) + byteAt(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

Picture LoadPicture(const Assets& assets, std::string_view path, glm::ivec2 svgSize) {
    const std::string content = assets.Read(path);
    const std::string name = fmt::format("assets/{}", path);
    if (!path.ends_with(".svg")) return DecodePicture(content, name);
    const Stream stream = StreamOver(content);
    // Content that is not SVG despite the path's ending takes the same error as a broken picture.
    const bool isSvg = stream && IMG_isSVG(stream.get());
    return TakePixels(isSvg ? IMG_LoadSizedSVG_RW(stream.get(), svgSize.x, svgSize.y) : nullptr, name);
}

Picture DecodePicture(std::string_view content, std::string_view name) {
    const Stream stream = StreamOver(content);
    // False leaves the stream open for its owner to close; true would close it twice.
    return TakePixels(stream ? IMG_Load_RW(stream.get(), false) : nullptr, name);
}

void SavePng(const Picture& picture, const std::string& file) {
    const Surface surface = SurfaceOver(picture);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw FatalError(fmt::format("{}: cannot be written: {}", file, SDL_GetError()));
    }
}

}  // namespace engine
