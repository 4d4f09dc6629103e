/*
 * Tells which ground record applies at a point, either from one fixed type or from a terrain's
 * painted layers. The terrain version does its costly work once in Awake, storing the heaviest
 * layer of each cell, so that a query is just an array read and a map lookup. The resulting type
 * is then resolved through GroundDetection.
 */
#include "vehicle/ground/ground_entity.h"

#include "engine/core/log.h"
#include "engine/physics/terrain.h"
#include "vehicle/ground/ground_detection.h"

using namespace engine;

namespace Vantor {
namespace {

uint8_t HeaviestLayer(const Terrain& terrain, glm::ivec2 cell) {
    int heaviest = 0;
    for (int layer = 1; layer < terrain.Layers(); ++layer) {
        // Strictly greater, so the lower layer wins a tie. A terrain with a single layer gives 0
        // without reading a weight.
        if (terrain.Weight(cell, layer) > terrain.Weight(cell, heaviest)) heaviest = layer;
    }
    return static_cast<uint8_t>(heaviest);
}

}  // namespace

SharedGroundConfig ObjectGroundEntity::GetGroundConfig(Vec3) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

void TerrainGroundEntity::Awake() {
    MapTextures();
    CacheDominantTextures();
}

void TerrainGroundEntity::MapTextures() {
    for (const TerrainGroundConfig& config : GroundConfigs) {
        // The first record for a texture wins; a repeated one is logged and dropped.
        if (groundConfigsDictionary_.emplace(config.TextureIndex, config.GroundType).second) continue;
        LogError("[TerrainGroundDetection.GroundConfigs] The value [{0}] is already in the dictionary",
                 config.TextureIndex);
    }
}

void TerrainGroundEntity::CacheDominantTextures() {
    const auto* terrain = Object().Get<Terrain>();
    // The cell count stays zero here, so TypeAt treats every position as off the map and gives
    // DefaultType.
    if (!terrain) return LogError("[{}] TerrainGroundEntity without Terrain", Object().name);
    terrainPos_ = Object().Position();
    cells_ = terrain->Cells();
    cellSize_ = terrain->Size() / Vec2(cells_);
    for (int x = 0; x < cells_.x; ++x) {
        // TypeAt relies on this order. With 4 by 3 cells, cell (2, 1) is stored at 3 * 2 + 1 = 7.
        for (int z = 0; z < cells_.y; ++z) dominateTextures_.push_back(HeaviestLayer(*terrain, {x, z}));
    }
    LogInfo("Dominant textures cached");
}

GroundType TerrainGroundEntity::TypeAt(Vec3 position) const {
    const Vec2 place = Vec2(position.x - terrainPos_.x, position.z - terrainPos_.z) / cellSize_;
    const Vec2 end(cells_);
    // Checked before the conversion to whole cells, which truncates toward zero and would turn
    // -0.4 into cell 0.
    const bool onMap = place.x >= 0 && place.x < end.x && place.y >= 0 && place.y < end.y;
    if (!onMap) return DefaultType;
    const glm::ivec2 cell(place);
    const auto found = groundConfigsDictionary_.find(dominateTextures_[cells_.y * cell.x + cell.y]);
    return found != groundConfigsDictionary_.end() ? found->second : DefaultType;
}

SharedGroundConfig TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    return GroundDetection::GetGroundConfig(TypeAt(position));
}

}  // namespace Vantor
