#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "vehicle/ground/ground_config.h"

namespace Vantor {

// Beside a collider, it tells a wheel which kind of ground that is.
class IGroundEntity : public engine::Component {
public:
    virtual SharedGroundConfig GetGroundConfig(engine::Vec3 position) const = 0;
};

class ObjectGroundEntity : public IGroundEntity {
public:
    Vantor::GroundType GroundType = GroundType::Default;

    SharedGroundConfig GetGroundConfig(engine::Vec3 position) const override;
};

struct TerrainGroundConfig {
    std::string Caption;
    int TextureIndex = 0;
    Vantor::GroundType GroundType = GroundType::Default;
};

// Answers by the heaviest layer of the Terrain on its object, as it was at creation.
class TerrainGroundEntity : public IGroundEntity {
public:
    GroundType DefaultType = GroundType::Default;  // also off the map
    std::vector<TerrainGroundConfig> GroundConfigs;

    void Awake() override;
    SharedGroundConfig GetGroundConfig(engine::Vec3 position) const override;

private:
    void MapTextures();
    void CacheDominantTextures();
    GroundType TypeAt(engine::Vec3 position) const;

    std::map<int, GroundType> groundConfigsDictionary_;
    std::vector<uint8_t> dominateTextures_;  // one run along z for each x
    glm::ivec2 cells_{0};
    engine::Vec2 cellSize_{1};  // m along x and z
    engine::Vec3 terrainPos_{0};
};

}  // namespace Vantor
