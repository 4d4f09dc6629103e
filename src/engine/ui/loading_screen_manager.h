#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

// Loads scenes behind a loading screen.
class LoadingScreenManager final : public Component {
public:
    // Each builds a canvas; the first Slider in it shows the progress.
    std::map<std::string, Template> presets;
    // The look of the next load. An unknown name is a warning, and gives the first preset.
    std::string presetName;

    // Does nothing while another load is under way.
    void LoadScene(const std::string& sceneName);

private:
    Template ChosenPreset() const;
};

}  // namespace engine
