#pragma once

#include "engine/core/color.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/outline.h"
#include "engine/ui/selectable.h"

namespace engine {

class Canvas;
class Image;
class Label;
class UiTextures;
class Widget;
struct UiSprite;

// Turns canvases into a draw list. Edges are smoothed by a fringe one pixel wide, so the shaders stay trivial.
class Painter {
public:
    Painter(DrawList& list, UiTextures& textures, Vec2 screenSize)
        : list_(list), textures_(textures), screen_{Vec2(0), screenSize} {}

    void Paint(const Canvas& canvas);
    // Something opaque covers the whole screen. What was painted before it has been dropped.
    bool ScreenIsCovered() const { return covered_; }

private:
    // What a widget inherits.
    struct Context {
        Affine toScreen;
        Rect clip;
        float alpha = 1;
    };
    struct Brush;

    void PaintWidget(const Widget& widget, Context context);
    void PaintImage(const Image& image, Rect rect, const Selectable::Look& look, const Context& context);
    void PaintShape(Outline outline, const Brush& brush, const Context& context);
    void PaintText(const Label& label, const Rect& rect, const Context& context, bool asShadow);
    bool CoversScreen(const Brush& brush, const Rect& rect, const Context& context) const;

    DrawList& list_;
    UiTextures& textures_;
    Rect screen_;
    float canvasScale_ = 1;
    bool covered_ = false;
};

}  // namespace engine
