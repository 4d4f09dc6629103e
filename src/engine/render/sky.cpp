/*
 * Reads a sky's lighting from its data file and keeps the component listed in the stage while it
 * is enabled.
 */
#include "engine/render/sky.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/render/stage.h"

namespace engine {

void Sky::Awake() {
    const DataNode data = Service<Assets>().ReadData(fmt::format("data/skies/{}.json", name_));
    lighting_ = {.panorama = data["panorama"].As<std::string>(),
                 .sunDirection = Normalized(data["sunDirection"].As<Vec3>()),
                 .sunColor = data["sunColor"].As<Vec3>(),
                 .skyAmbient = data["skyAmbient"].As<Vec3>(),
                 .groundAmbient = data["groundAmbient"].As<Vec3>(),
                 .fogColor = data["fogColor"].As<Vec3>(),
                 .fogDensity = data["fogDensity"].As<float>(),
                 .exposure = data["exposure"].As<float>()};
    // Shadow casting divides by the sun's height, so a sun at or below the horizon is rejected
    // here, at load.
    if (lighting_.sunDirection.y <= 0) data["sunDirection"].Fail("the sun must be above the horizon");
}

void Sky::OnEnable() {
    Service<Stage>().skies.push_back(this);
}

void Sky::OnDisable() {
    std::erase(Service<Stage>().skies, this);
}

}  // namespace engine
