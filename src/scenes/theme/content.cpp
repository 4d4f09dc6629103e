/*
 * Provides the small building blocks that the screens are made of: labels, pictures, icons and a
 * few composed parts. Text is the base for the words and Illustration for the pictures; the other
 * functions combine them with rows, surfaces and rotation. The caller's box is merged with each
 * part's usual values, and the returned references let the caller fill in or bind what changes
 * later.
 */
#include "scenes/theme/content.h"

#include "engine/scene/world.h"
#include "engine/text/translations.h"
#include "garage/widgets/ui_loading_indicator_rotation.h"

using namespace engine;

namespace theme {

Words Plain(std::string text) {
    Words words(std::move(text));
    words.isTerm = false;
    return words;
}

Label& Text(Parent parent, const Words& words, const TextStyle& style, const Box& box) {
    // An empty term is not looked up, so a label that code fills in starts blank and is named
    // "Label" and not "". Plain words also skip the lookup and get the same name, unless the box
    // has one.
    const bool translated = words.isTerm && !words.text.empty();
    auto& label = Area(parent, WithDefaults(box, {.name = translated ? words.text : "Label"})).Add<Label>();
    // Translated once, here. Nothing stored in the label remembers the term.
    label.text = translated ? label.Service<Translations>().Translate(words.text) : words.text;
    label.format = style.format;
    label.color = style.color;
    label.hasShadow = style.hasShadow;
    return label;
}

Image& Illustration(Parent parent, std::string path, const Box& box) {
    Image& image = Shape(parent, {}, WithDefaults(box, {.name = "Picture", .flex = Fill}));
    image.picture = std::move(path);
    // Without this, an empty path would leave a bare rectangle until a picture is set.
    image.hiddenWithoutPicture = true;
    return image;
}

Image& Icon(Parent parent, const std::string& icon, const Box& box, Color color) {
    Image& image = Illustration(parent, "images/icons/" + icon + ".svg",
                                WithDefaults(box, {.name = "Icon", .size = Vec2(MediumIcon)}));
    image.color = color;
    return image;
}

SceneObject& Spinner(Parent parent, const Box& box) {
    SceneObject& spinner = Area(parent, WithDefaults(box, {.name = "Spinner", .size = Vec2(ThumbSize)}));
    // The icon turns inside an area that stays still, so the caller's box and anything else placed
    // in it do not rotate.
    Icon(spinner, "spinner", {.flex = Fill}, BrightAccent).Object().Add<UI_LoadingIndicatorRotation>().rotationSpeed =
        -400;
    return spinner;
}

Image& Glow(Parent parent, Color color, const Box& box) {
    Image& glow = Illustration(parent, "images/effects/glow.png", WithDefaults(box, {.name = "Glow", .pin = Center}));
    glow.color = color;
    return glow;
}

Image& Sunburst(Parent parent, Color color, const Box& box) {
    Image& rays = Illustration(parent, "images/effects/rays.png", WithDefaults(box, {.name = "Rays", .pin = Center}));
    rays.color = color;
    // Here the picture's own object turns, so a child added to it would turn as well. The sign
    // matches the spinner's, giving the same direction at a small fraction of the speed: 14
    // against 400.
    rays.Object().Add<UI_LoadingIndicatorRotation>().rotationSpeed = -14;
    return rays;
}

BadgeParts Badge(Parent parent, const Box& box) {
    constexpr float Height = 26;
    // Pinned to the corner and then shifted by SmallGap, so the badge does not sit flush with its
    // parent's edges.
    const Box usual{.name = "Badge",
                    .size = {0, Height},
                    .pin = TopRight,
                    .offset = Vec2(SmallGap),
                    .padding = Vec2(8.5f, 0),
                    .justify = Align::Center};
    SceneObject& root = Row(parent, WithDefaults(box, usual));
    root.Add<Image>().SetSurface({.color = Bad, .cornerRadius = Round});
    return {root, Text(root, Plain("!"), Overline.Colored(White).Centered(), {.name = "Count"})};
}

PriceTagParts PriceTag(Parent parent, std::string picture, const Box& box) {
    const Box usual{
        .name = "Price", .size = {0, MediumIcon}, .gap = SmallGap, .padding = Vec2(Gap, 0), .justify = Align::Center};
    SceneObject& root = Row(parent, WithDefaults(box, usual));
    auto& ribbon = root.Add<Image>();
    ribbon.SetSurface(Ribbon);
    // Set after the surface, so that the tag keeps the ribbon's shape but has this darker colour
    // as the last word.
    ribbon.color = Ink.WithAlpha(0.7f);
    return {root, Illustration(root, std::move(picture), {.name = "Icon", .size = Vec2(SmallIcon)}),
            Text(root, "", Strong, {.name = "Amount"})};
}

Label& SectionHeading(Parent parent, const Words& words, const Box& box) {
    SceneObject& row = Row(parent, box);
    Shape(row, {.color = BrightAccent, .slant = Slant}, {.size = {10, 22}});
    return Text(row, words, Action);
}

Label& StatLine(Parent parent, const Words& name, const Box& box) {
    Box line = box;
    // The box describes the row, but its name moves to the value: {.name = "Speed"} gives a row
    // called "Line" holding a label called "Speed". Code that searches by name thus finds the
    // figure and not its row.
    line.name = "Line";
    SceneObject& row = Row(parent, line);
    // Wide takes up the spare width and pushes the value to the right edge.
    Text(row, name, Body.Colored(Muted), {.flex = Wide});
    return Text(row, "", Strong.RightAligned(), {.name = box.name.empty() ? "Value" : box.name});
}

SceneObject& CardFrame(Parent parent, const Box& box) {
    return Panel(parent, WithDefaults(box, {.name = "Card", .gap = SmallGap, .padding = Vec2(Gap)}), Raised);
}

SceneObject& SelectionFrame(Parent parent) {
    // The fill runs from clear to only 0.22, so whatever the frame covers stays readable; the
    // border does most of the marking.
    const Surface frame{.color = Accent.WithAlpha(0),
                        .fadeTo = Accent.WithAlpha(0.22f),
                        .cornerRadius = Radius,
                        .borderWidth = 3,
                        .borderColor = BrightAccent};
    return Shape(parent, frame, {.name = "Selected", .flex = Fill, .pin = Center, .hidden = true}).Object();
}

}  // namespace theme
