/*
 * Checks how a ground config is found, by type through the GroundDetection of the scene and by
 * place through the layer weights of a terrain. Both have fallbacks for what they can't match, and
 * the tests go through these as well as duplicate records.
 */
#include <gmock/gmock.h>

#include "engine/physics/terrain.h"
#include "support/test_app.h"
#include "vehicle/ground/ground_detection.h"
#include "vehicle/ground/ground_entity.h"

using namespace engine;
using namespace Vantor;
using testing::ElementsAre;

namespace {

TEST(GroundDetection, TheFirstRecordOfATypeAndTheFirstInstanceWin) {
    TestApp app;
    // Without an instance the lookup still returns a usable config, and logs an error.
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand)->WheelStiffness, 0);

    SceneObject& object = BuildDefaultGroundDetection(app.Scene());
    // Two records of one type and none for Sand: the duplicate is reported, and Sand is answered
    // with the first record.
    object.Get<GroundDetection>()->Configs = {{"first", GroundType::Asphalt}, {"second", GroundType::Asphalt}};
    object.SetActive(true);
    EXPECT_FALSE(Instantiate(BuildDefaultGroundDetection, app.Scene()).Get<GroundDetection>());
    EXPECT_EQ(GroundDetection::GetGroundConfig(GroundType::Sand)->Caption, "first");
    EXPECT_THAT(app.log.Errors(), ElementsAre("Scene without GroundDetection", "Has duplicate type configs"));

    object.Destroy();
    EXPECT_EQ(GroundDetection::GetDefaultGroundConfig(app.World())->Caption, "Asphalt");
    EXPECT_TRUE(app.log.Has("GroundDetection has been created"));
}

TEST(TerrainGround, AnswersByTheHeaviestLayerOnAnOblongMapAndByDefaultOffIt) {
    TestApp app;
    Instantiate(BuildDefaultGroundDetection, app.Scene());
    SceneObject& object = app.Scene().AddInactiveChild("Terrain");
    object.SetPosition({-10, 0, 100});
    // The map has 2 by 5 cells of 10 m, starting at x -10 and z 100.
    auto& terrain = object.Add<Terrain>(Vec2(20, 50), glm::ivec2(2, 5), 3);
    terrain.SetWeight({1, 0}, 1, 0.6f);
    // A tie between layers 1 and 2, which the lower one wins.
    terrain.SetWeight({0, 4}, 1, 0.5f);
    terrain.SetWeight({0, 4}, 2, 0.5f);
    terrain.SetWeight({1, 4}, 2, 1);
    auto& ground = object.Add<TerrainGroundEntity>();
    ground.DefaultType = GroundType::Desert;
    // Layer 1 is listed twice and keeps Sand; layer 2 has no record and so gets the default.
    ground.GroundConfigs = {{"", 0, GroundType::Asphalt}, {"", 1, GroundType::Sand}, {"", 1, GroundType::Dirt}};
    object.SetActive(true);
    EXPECT_THAT(app.log.Errors(), ElementsAre(testing::HasSubstr("The value [1] is already in the dictionary")));

    using enum GroundType;
    // For (5, 145) the cell is (15 / 10, 45 / 10) = (1, 4), where layer 2 leads. The far edges, x
    // 10 and z 150, are already off the map.
    const std::pair<Vec2, GroundType> cases[] = {
        {{-5, 105}, Asphalt},  {{5, 105}, Sand},     {{-5, 125}, Asphalt},    {{-5, 145}, Sand},
        {{5, 145}, Desert},    {{10, 105}, Desert},  {{-10.5f, 105}, Desert}, {{-5, 150}, Desert},
        {{-5, 1e30f}, Desert}, {{NAN, 105}, Desert},
    };
    for (const auto& [place, type] : cases) {
        EXPECT_EQ(ground.GetGroundConfig({place.x, 0, place.y})->GroundType, type) << place.x << ' ' << place.y;
    }
}

}  // namespace
