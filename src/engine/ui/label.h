#pragma once

#include <optional>
#include <string>

#include "engine/ui/text_layout.h"

namespace engine {

// Shows a text in its widget's rectangle. A widget of size 0 fits the text.
class Label final : public Component {
public:
    std::string text;  // UTF-8
    TextFormat format;
    Color color;
    bool hasShadow = false;  // for text over pictures and the 3D scene

    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // The letters as placed in the widget's present rectangle.
    const TextBlock& Block() const;

private:
    // Kept until the text or its format changes.
    struct Measures {
        std::string text;
        TextFormat format;
        std::vector<Letter> letters;
        Vec2 naturalSize{0};
        std::optional<float> wrapWidth;
        float wrappedHeight = 0;
        std::optional<Vec2> box;
        TextBlock block;
    };

    Measures& Measured() const;

    mutable std::optional<Measures> measures_;
};

}  // namespace engine
