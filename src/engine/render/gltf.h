#pragma once

#include <string>
#include <string_view>

#include "engine/render/model.h"

namespace engine {

// The content of a .glb file. Anything malformed is a FatalError that begins with `file`.
Model ReadGltf(std::string_view content, const std::string& file);

}  // namespace engine
