#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

enum class ImageFit { Contain, Cover, Stretch };

// Horizontal fills from the left, Vertical from the bottom, Radial clockwise.
enum class FillMethod { Horizontal, Vertical, Radial };

// The colours and outline of a panel, or the tint and outline of a picture.
struct Surface {
    Color color;
    std::optional<Color> fadeTo;  // a gradient, to this at the bottom or the right
    Axis fadeAxis = AxisY;
    float cornerRadius = 0;
    float slant = 0;  // how far the top leans to the right of the bottom, for each unit of height
    float borderWidth = 0;
    Color borderColor;
};

// Paints its widget's rectangle: a picture, or a plain panel when there is none. Disabled, it paints nothing.
class Image final : public Component, public Surface {
public:
    std::string picture;  // an asset path; an SVG is drawn sharp at the size it is shown
    ImageFit fit = ImageFit::Contain;
    bool hiddenWithoutPicture = false;

    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    float radialStart = 0;    // degrees clockwise from the top
    float radialSweep = 360;  // degrees, when full

    void SetSurface(const Surface& surface) { static_cast<Surface&>(*this) = surface; }
};

}  // namespace engine
