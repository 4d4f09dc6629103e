/*
 * Walks a canvas's widgets from parent to child and turns images and labels into triangles in
 * list_. Each widget gets its own copy of the Context, so its transform, clip and alpha reach what
 * lies below it but not its siblings. An image goes from rectangle to outline, is cut by its fill
 * amount, and is drawn by PaintShape with a Brush that gives the colour and texture at each point;
 * text becomes one quad for each visible letter. Order in the list is depth, so later shapes cover
 * earlier ones.
 */
#include "engine/ui/painter.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_textures.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr Color Clear{0, 0, 0, 0};
constexpr Color ShadowColor{0, 0, 0, 0.6f};
constexpr float ShadowDrop = 0.06f;  // em
// A larger shape is worth a draw call of its own, to spare its pixels the texture and the blending.
constexpr float LargeArea = 100 * 100;
// Smaller glyphs are drawn at twice their size, so that they stay even and sharp between two pixels.
constexpr float OversampledBelow = 40;
constexpr int LargestRaster = 4096;

Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

// Premultiplied.
Color Shaded(Color color, const Selectable::Look& look) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    if (look.grey) color = {brightness, brightness, brightness, color.a};
    const Color light = look.highlight > 0 ? Color() : Color{0, 0, 0, 1};
    return Lerp(Premultiplied(color), light, std::abs(look.highlight));
}

bool IsUpright(const Affine& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

Rect SnappedToPixels(const Rect& rect, const Affine& toScreen) {
    if (!IsUpright(toScreen)) return rect;
    // The bias keeps two edges that both lie midway between pixels from rounding apart.
    const auto snap = [&](Vec2 point) { return toScreen.Undo(glm::floor(toScreen * point + 0.51f)); };
    return {snap(rect.min), snap(rect.max)};
}

// Where the whole of a picture lies when it is fitted to `rect`.
Rect Fitted(const Rect& rect, Vec2 pictureSize, ImageFit fit) {
    if (fit == ImageFit::Stretch) return rect;
    // A picture of 200 by 100 in a square of 100 has ratios of 0.5 and 1: Contain takes 0.5 and
    // gives 100 by 50, Cover takes 1 and sticks out at the sides.
    const Vec2 ratio = rect.Size() / pictureSize;
    const Vec2 half =
        pictureSize * (fit == ImageFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

// The convex pieces that the fill amount leaves of an outline.
std::vector<Outline> FilledParts(Outline outline, const Image& image, const Rect& rect) {
    const float amount = Clamp01(image.fillAmount);
    const bool radial = image.fillMethod == FillMethod::Radial;
    if (amount == 1 && (!radial || image.radialSweep >= 360)) return {std::move(outline)};
    if (!radial) {
        const Vec2 kept = image.fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
        return {Clipped(outline, rect.At(Vec2(amount)), kept)};
    }
    const float sweep = image.radialSweep * amount;
    // A negative sweep runs anticlockwise: from 90 by -60 it covers 30 to 90.
    const float from = image.radialStart + std::min(sweep, 0.0f);
    const float middle = from + std::abs(sweep) / 2;
    // Wedge manages 180 degrees at most, so a sweep of 270 from 0 is cut into 0 to 135 and 135 to
    // 270.
    return {Wedge(outline, rect.Center(), from, middle), Wedge(outline, rect.Center(), middle, from + std::abs(sweep))};
}

}  // namespace

// The colour and the texture at each point of one image, in the widget's space.
struct Painter::Brush {
    const Image& image;
    Rect rect;
    Color from;  // premultiplied, as is `to`
    Color to;
    const UiSprite* sprite = nullptr;
    Rect pictureRect;

    bool IsOpaque() const { return from.a >= 1 && to.a >= 1 && (!sprite || sprite->opaque); }
    bool IsBox() const { return image.cornerRadius == 0 && image.slant == 0; }

    Color ColorAt(Vec2 point) const {
        const Vec2 share = (point - rect.min) / rect.Size();
        // y points up, so a vertical fade has `from` at the top.
        return Lerp(from, to, image.fadeAxis == AxisX ? share.x : 1 - share.y);
    }
    Vec2 UvAt(Vec2 point) const { return sprite->uv.At((point - pictureRect.min) / pictureRect.Size()); }
};

void Painter::Paint(const Canvas& canvas) {
    canvasScale_ = canvas.Scale();
    PaintWidget(WidgetOf(canvas), {.clip = screen_});
}

void Painter::PaintWidget(const Widget& widget, Context context) {
    const Widget::Parts& parts = widget.GetParts();
    const Selectable::Look look = parts.selectable ? parts.selectable->CurrentLook() : Selectable::Look();
    context.alpha *= look.alpha * (parts.opacity ? Clamp01(parts.opacity->alpha) : 1);
    if (context.alpha <= 0) return;

    const Rect rect = widget.LocalRect();
    // Scales about the center: at 0.9 with the center at 50, 50 stays and 0 moves to 5.
    const Affine sink{{look.scale, 0}, {0, look.scale}, rect.Center() * (1 - look.scale)};
    context.toScreen = context.toScreen * widget.ToParent() * sink;
    const Rect shown = context.toScreen.BoundsOf(rect).Intersection(context.clip);
    if (!shown.IsEmpty()) {
        if (parts.image && parts.image->IsEnabled()) PaintImage(*parts.image, rect, look, context);
        if (parts.label && parts.label->IsEnabled()) {
            if (parts.label->hasShadow) PaintText(*parts.label, rect, context, true);
            PaintText(*parts.label, rect, context, false);
        }
    }
    if (widget.clipsChildren) {
        // Without clipping, children are still visited, as they may lie outside their parent's
        // rectangle.
        if (shown.IsEmpty()) return;
        context.clip = {glm::round(shown.min), glm::round(shown.max)};
    }
    widget.ForEachChild([&](const Widget& child) { PaintWidget(child, context); });
}

void Painter::PaintImage(const Image& image, Rect rect, const Selectable::Look& look, const Context& context) {
    if (!(image.fillAmount > 0) || (image.picture.empty() && image.hiddenWithoutPicture)) return;
    const auto shade = [&](Color color) { return Shaded(color, look) * context.alpha; };
    Brush brush{image, rect, shade(image.color), shade(image.fadeTo.value_or(image.color))};
    if (!image.picture.empty()) {
        const glm::ivec2 pixels = glm::clamp(glm::round(rect.Size() * canvasScale_), 1.0f, float{LargestRaster});
        brush.sprite = &textures_.PictureOf(image.picture, pixels, image.fit != ImageFit::Contain);
        brush.pictureRect = SnappedToPixels(Fitted(rect, brush.sprite->size, image.fit), context.toScreen);
    }
    // The fade spans the whole widget, so the brush keeps the full rectangle while the painted one
    // is cut to the picture. Contain then leaves its margins bare, and Cover loses what sticks
    // out.
    brush.rect = rect = SnappedToPixels(rect, context.toScreen);
    if (brush.sprite) rect = rect.Intersection(brush.pictureRect);
    if (rect.IsEmpty()) return;

    if (CoversScreen(brush, rect, context)) {
        // Whatever is in the list already lies behind this image and would be hidden.
        list_.Clear();
        covered_ = true;
    }
    const Outline whole = RoundedOutline(rect, image.cornerRadius, image.slant, canvasScale_);
    for (Outline& part : FilledParts(whole, image, rect)) {
        if (part.size() >= 3) PaintShape(std::move(part), brush, context);
    }
}

bool Painter::CoversScreen(const Brush& brush, const Rect& rect, const Context& context) const {
    const bool whole = brush.image.fillAmount >= 1 && brush.image.radialSweep >= 360;
    // Half a pixel of slack lets a box that misses the screen's edge by a rounding error still
    // count.
    return whole && brush.IsOpaque() && brush.IsBox() && IsUpright(context.toScreen) &&
           context.toScreen.BoundsOf(rect).Intersection(context.clip).Grown(0.5f).Encloses(screen_);
}

void Painter::PaintShape(Outline outline, const Brush& brush, const Context& context) {
    const Affine& toScreen = context.toScreen;
    // One screen pixel in the widget's units: 0.5 where the widget is shown at twice its size.
    const float pixel = 1 / glm::length(toScreen.x);
    const std::vector<Vec2> inward = InwardSteps(outline);
    const Vec2 whiteUv = textures_.White().uv.Center();

    // The outline moved inward, in one flat colour or, given none, as the brush paints it.
    const auto loop = [&](float inset, std::optional<Color> flat, bool textured) {
        std::vector<Vertex> vertices(outline.size());
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 point = outline[i] + inward[i] * inset;
            vertices[i] = {toScreen * point, textured ? brush.UvAt(point) : whiteUv,
                           (flat ? *flat : brush.ColorAt(point)).ToBytes()};
        }
        return vertices;
    };

    const DrawList::State plain{textures_.White().texture, true, context.clip};
    if (brush.from.a > 0 || brush.to.a > 0) {
        const bool textured = brush.sprite != nullptr;
        const DrawList::State edge{textured ? brush.sprite->texture : plain.texture, true, context.clip};
        const Vec2 size = brush.rect.Size() / pixel;
        const bool large = size.x * size.y > LargeArea;
        // A small shape shares the state of its edge, so both fit in one batch. A large one drops
        // the white texture and, if opaque, the blending, while its soft edge still has to blend.
        const DrawList::State inside{large && !textured ? nullptr : edge.texture, !(large && brush.IsOpaque()),
                                     context.clip};

        // An upright box has been snapped to pixels and needs no soft edge. A smoothed shape gets
        // a fade one pixel wide, centred on the outline: the body stops half a pixel inside and
        // the ring turns clear half a pixel outside.
        const bool smooths = !brush.IsBox() || (!textured && !IsUpright(toScreen));
        const std::vector<Vertex> body = loop(smooths ? pixel / 2 : 0, std::nullopt, textured);
        list_.AddConvex(inside, body);
        if (smooths) list_.AddRing(edge, loop(-pixel / 2, Clear, textured), body);
    }

    if (brush.image.borderWidth <= 0) return;
    const Color color = Premultiplied(brush.image.borderColor) * context.alpha;
    const float pixels = std::max(std::round(brush.image.borderWidth / pixel), 1.0f);
    const std::vector<Vertex> outer = loop(pixel / 2, color, false);
    const std::vector<Vertex> inner = pixels > 1 ? loop((pixels - 0.5f) * pixel, color, false) : outer;
    // A border of 3 pixels fades in from -0.5 to 0.5, is solid to 2.5 and fades out by 3.5, which
    // adds up to 3. At 1 pixel the two fades meet and there is no solid band.
    list_.AddRing(plain, loop(-pixel / 2, Clear, false), outer);
    if (pixels > 1) list_.AddRing(plain, outer, inner);
    list_.AddRing(plain, inner, loop((pixels + 0.5f) * pixel, Clear, false));
}

void Painter::PaintText(const Label& label, const Rect& rect, const Context& context, bool asShadow) {
    const TextBlock& block = label.Block();
    const float shownSize = block.fontSize * canvasScale_;
    // At a canvas scale of 1, a font of 20 is rastered at 40 and texel becomes 0.5 to shrink it
    // back; one of 48 stays at 48.
    const int pixelsPerEm = std::max(RoundToInt(shownSize * (shownSize < OversampledBelow ? 2.0f : 1.0f)), 1);
    const float texel = block.fontSize / static_cast<float>(pixelsPerEm);
    const Vec2 origin = rect.At({0, 1}) - Vec2(0, asShadow ? ShadowDrop * block.fontSize : 0);

    for (const Letter& letter : block.letters) {
        const auto& [sprite, topLeft] = textures_.GlyphOf(label.format.weight, letter.character, pixelsPerEm);
        if (!sprite.texture) continue;
        Affine pen = context.toScreen * Affine{{texel, 0}, {0, texel}, origin + letter.pen};
        // Puts each baseline on a whole pixel row, while x keeps its fraction and with it the
        // spacing.
        if (IsUpright(pen)) pen.origin.y = std::round(pen.origin.y);

        // The label's own alpha is left out here because the next step multiplies it in for every
        // ink; at 0.5 it would otherwise count twice and give 0.25.
        const Color ink = asShadow ? ShadowColor : letter.color.value_or(label.color.WithAlpha(1));
        const auto color = (Premultiplied(ink) * (label.color.a * context.alpha)).ToBytes();
        const Rect box{topLeft - Vec2(0, sprite.size.y), topLeft + Vec2(sprite.size.x, 0)};
        const auto corner = [&](float x, float y) { return Vertex{pen * box.At({x, y}), sprite.uv.At({x, y}), color}; };
        const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        list_.AddConvex({sprite.texture, true, context.clip}, corners);
    }
}

}  // namespace engine
