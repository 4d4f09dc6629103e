#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

// Shows one picture of its set, drawn once at its first frame.
class RandomImageSelector : public engine::Component {
public:
    std::vector<std::string> images;  // asset paths

    void Start() override;

private:
    engine::Ref<engine::Image> imageComponent;  // the one on its own object
};
