/*
 * Holds compile-time values and no state. The colours feed the surfaces and text styles further
 * down, so changing one colour changes whatever is built from it, and a constant must stand above
 * those that use it. A TextStyle joins an engine text format with a colour and a shadow. Its
 * methods return changed copies, so they can be chained and the shared styles stay as they are.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"

// The colours, distances and type of every screen. Distances are canvas units: a screen is 720 high and from 960 (4:3)
// to 1600 (20:9) wide.
namespace theme {

using engine::Align;
using engine::Color;
using engine::Vec2;

// The darkest of the solid colours; also the text colour on bright faces, such as that of
// PrimaryButton.
inline constexpr Color Ink = Color::FromBytes(12, 13, 17);
inline constexpr Color Coal = Color::FromBytes(22, 24, 30);
inline constexpr Color Graphite = Color::FromBytes(35, 38, 47);
inline constexpr Color Steel = Color::FromBytes(58, 63, 76);
inline constexpr Color Muted = Color::FromBytes(154, 161, 175);
inline constexpr Color Paper = Color::FromBytes(242, 243, 246);
// The engine's default Color, with no numbers of its own.
inline constexpr Color White{};
// For a surface of which just the border should show, as the focus mark of an InputField.
inline constexpr Color Transparent{0, 0, 0, 0};
// Mostly see-through, so it lightens whatever lies under it and suits surfaces of different
// darkness.
inline constexpr Color Hairline = White.WithAlpha(0.1f);
// The darker of the two ambers. Primary buttons fade from BrightAccent down to it.
inline constexpr Color Accent = Color::FromBytes(202, 132, 0);
inline constexpr Color BrightAccent = Color::FromBytes(255, 186, 54);
inline constexpr Color Good = Color::FromBytes(98, 214, 130);
// DangerButton derives its upper colour from this one, but its lower colour is written out there
// and does not follow.
inline constexpr Color Bad = Color::FromBytes(238, 76, 60);
inline constexpr Color Info = Color::FromBytes(93, 189, 255);

// The three gaps double from step to step, and sums of them give the sizes between: Gap + SmallGap
// is 18, LargeGap + SmallGap is 30.
inline constexpr float SmallGap = 6;
// Also what a row, column or grid gets when its box names no gap, so a change here moves the
// children of all of those.
inline constexpr float Gap = 12;
inline constexpr float LargeGap = 24;
inline constexpr float ThumbSize = 64;  // the height of a button, and the least size of any target
// The knob of a Switch, whose track is MediumIcon high. The knob's margin of 4 there is half the
// difference, 36 - 28, and has to follow if either changes.
inline constexpr float SmallIcon = 28;
// Also the width of a slider's handle; the track's side margin is derived from it.
inline constexpr float MediumIcon = 36;
inline constexpr float LargeIcon = 96;
inline constexpr float Radius = 8;
inline constexpr float Round = 1000;  // a corner radius that makes a circle or a pill
// Shared by buttons, tabs and ribbons so that their sides run parallel; ProgressBar doubles it.
inline constexpr float Slant = 0.2f;

// The sort orders of canvases.
enum Layer { ScreenLayer = 0, WindowLayer = 100, OverlayLayer = 200, LoadingLayer = 300 };

// Over the 3D scene.
inline constexpr engine::Surface Glass{
    .color = Ink.WithAlpha(0.86f), .cornerRadius = Radius, .borderWidth = 1, .borderColor = Hairline};
// A card or a list row.
inline constexpr engine::Surface Raised{.color = Color::FromBytes(47, 51, 63),
                                        .fadeTo = Color::FromBytes(30, 32, 40),
                                        .cornerRadius = Radius,
                                        .borderWidth = 1,
                                        .borderColor = Hairline};
// A well inside a window.
inline constexpr engine::Surface Sunken{.color = {0, 0, 0, 0.35f}, .cornerRadius = Radius};
// The player's own row, the best offer.
inline constexpr engine::Surface Featured{.color = Color::FromBytes(92, 64, 16),
                                          .fadeTo = Color::FromBytes(40, 32, 22),
                                          .cornerRadius = Radius,
                                          .borderWidth = 2,
                                          .borderColor = Accent};
// A price or a status.
inline constexpr engine::Surface Ribbon{.color = Accent, .cornerRadius = 3, .slant = Slant};

// Vary one like this: Body.Wrapped().Centered().Colored(Muted).
struct TextStyle {
    engine::TextFormat format;
    Color color = Paper;
    bool hasShadow = false;

    // Replaces the whole colour, its opacity included, and keeps the format and the shadow.
    constexpr TextStyle Colored(Color newColor) const { return {format, newColor, hasShadow}; }
    constexpr TextStyle Shadowed() const { return {format, color, true}; }
    constexpr TextStyle Centered() const { return With(&engine::TextFormat::align, Align::Center); }
    constexpr TextStyle RightAligned() const { return With(&engine::TextFormat::align, Align::End); }
    constexpr TextStyle TopAligned() const { return With(&engine::TextFormat::verticalAlign, Align::Start); }
    constexpr TextStyle Wrapped() const { return With(&engine::TextFormat::wraps, true); }
    constexpr TextStyle Rich() const { return With(&engine::TextFormat::richText, true); }

    // The type is deduced from both the field and the value, so the two must match exactly: a font
    // size needs 22.0f, as 22 would not compile. Other fields stay, so Action at size 22 keeps its
    // minFontSize of 15.
    template <class Value>
    constexpr TextStyle With(Value engine::TextFormat::*field, Value value) const {
        TextStyle changed = *this;
        changed.format.*field = value;
        return changed;
    }
};

inline constexpr TextStyle Hero{
    {.fontSize = 88, .minFontSize = 44, .weight = engine::FontWeight::BoldItalic, .upperCase = true}};
inline constexpr TextStyle Figure{{.fontSize = 48, .minFontSize = 26, .weight = engine::FontWeight::BoldItalic}};
inline constexpr TextStyle Title{
    {.fontSize = 36, .minFontSize = 22, .weight = engine::FontWeight::BoldItalic, .upperCase = true}};
inline constexpr TextStyle Heading{{.fontSize = 28, .minFontSize = 18, .weight = engine::FontWeight::Bold}};
// The one style here that is centred from the start; the others need Centered().
inline constexpr TextStyle Action{{.fontSize = 25,
                                   .minFontSize = 15,
                                   .weight = engine::FontWeight::BoldItalic,
                                   .align = Align::Center,
                                   .upperCase = true,
                                   .letterSpacing = 0.03f}};
inline constexpr TextStyle Strong{{.fontSize = 23, .minFontSize = 15, .weight = engine::FontWeight::Bold}};
// As large as Strong, so the two can share a line.
inline constexpr TextStyle Body{{.fontSize = 23, .minFontSize = 16}};
inline constexpr TextStyle Caption{{.fontSize = 19, .minFontSize = 14}, Muted};
// The small capitals above a value or a group.
inline constexpr TextStyle Overline{
    {.fontSize = 17, .minFontSize = 12, .weight = engine::FontWeight::Bold, .upperCase = true, .letterSpacing = 0.06f},
    Muted};

}  // namespace theme
