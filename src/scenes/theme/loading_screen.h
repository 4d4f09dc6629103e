#pragma once

#include "engine/ui/loading_screen_manager.h"
#include "scenes/theme/layout.h"

namespace theme {

inline constexpr const char* GaragePreset = "Garage";
inline constexpr const char* RacePreset = "Race";

// A manager that knows both looks, on a new child object.
engine::LoadingScreenManager& LoadingScreens(Parent parent, std::string preset = GaragePreset);

}  // namespace theme
