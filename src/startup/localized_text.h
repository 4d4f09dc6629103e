#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

// Both fill the label on their own object from the LocalizationManager, once, at their first frame.

class LocalizedText : public engine::Component {
public:
    std::string key;

    void Start() override;
};

// For a label that reads colour tags.
class LocalizedRichText : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Label> richText;  // found on the same object at creation

    void Awake() override;
    void Start() override;
};
