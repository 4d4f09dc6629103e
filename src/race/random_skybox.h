#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Gives the scene one of several skies.
class RandomSkybox : public engine::Component {
public:
    std::vector<std::string> skyboxes;  // names in data/skies

    void Start() override;
};
