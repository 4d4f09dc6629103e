#pragma once

#include <string>

#include "engine/ui/label.h"
#include "scenes/theme/layout.h"

namespace theme {

// A term to translate; "" for a label that code fills in. Plain makes one that is shown as it stands.
struct Words {
    Words(const char* term) : text(term) {}
    Words(std::string term) : text(std::move(term)) {}

    std::string text;
    bool isTerm = true;
};

Words Plain(std::string text);

engine::Label& Text(Parent parent, const Words& words, const TextStyle& style = Body, const Box& box = {});

// One of images/icons/, by its name: "close".
engine::Image& Icon(Parent parent, const std::string& icon, const Box& box = {}, Color color = Paper);
// A picture by its asset path, with its proportions kept. With no path it shows nothing until it is given one.
engine::Image& Illustration(Parent parent, std::string path, const Box& box = {});
// Turns for as long as it is shown.
engine::SceneObject& Spinner(Parent parent, const Box& box = {});
// Light to put behind a prize, floating: a soft disc, and slowly turning rays.
engine::Image& Glow(Parent parent, Color color, const Box& box = {});
engine::Image& Sunburst(Parent parent, Color color, const Box& box = {});

struct BadgeParts {
    engine::SceneObject& root;
    engine::Label& count;
};
// The red counter on the top right corner of a button.
BadgeParts Badge(Parent parent, const Box& box = {});

struct PriceTagParts {
    engine::SceneObject& root;
    engine::Image& icon;
    engine::Label& amount;
};
// A currency's picture and an amount on a dark ribbon. Its children are named "Icon" and "Amount".
PriceTagParts PriceTag(Parent parent, std::string picture, const Box& box = {});

// A heading for a group, marked with the accent.
engine::Label& SectionHeading(Parent parent, const Words& words, const Box& box = {});
// A name on the left and, returned, its value on the right. The box's name goes to the value.
engine::Label& StatLine(Parent parent, const Words& name, const Box& box = {});

// A raised column for the parts of an item or a car.
engine::SceneObject& CardFrame(Parent parent, const Box& box = {});
// An amber frame over its parent, built hidden.
engine::SceneObject& SelectionFrame(Parent parent);

}  // namespace theme
