/*
 * Loads the game's own glTF models and checks them as scene objects, as meshes and as files. A car
 * added to a scene becomes a tree of named objects, and the tests look up its parts by name to
 * check axes, materials and visibility. Cars of the same model share one mesh until a renderer
 * asks for its own, which the dent test relies on. Damaged copies of a good file show how loading
 * fails.
 */
#include "engine/render/model.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/render/camera.h"
#include "engine/render/gltf.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_app.h"

using namespace engine;
using namespace testing;

namespace {

constexpr std::string_view CarModel = "models/cars/fiastro.glb";

SceneObject& AddCar(TestApp& app) {
    SceneObject& car = app.Scene().AddChild("Car");
    AddModel(car, CarModel);
    return car;
}

MeshRenderer& BodyOf(SceneObject& car) {
    return *car.Find("Body")->Get<MeshRenderer>();
}

// Keeps the file's length, so that its header stays right.
std::string Overwritten(std::string content, std::string_view after, std::string_view text) {
    // The marker has to occur in the content, since the result of find is used as it is.
    return content.replace(content.find(after) + after.size(), text.size(), text);
}

}  // namespace

TEST(Model, NodesBecomeObjectsInTheGamesAxesWithTrianglesFacingOutward) {
    TestApp app;
    SceneObject& car = AddCar(app);

    const Vec3 frontRight = car.Find("Wheel_FR")->Position();
    EXPECT_GT(frontRight.x, 0.5f);
    EXPECT_GT(frontRight.z, 1);
    // A node without geometry still becomes an object, so that it can mark a place such as the
    // seat.
    EXPECT_EQ(car.Find("DriverSeat")->Get<MeshRenderer>(), nullptr);
    EXPECT_TRUE(car.Find("Glass_Front")->Get<MeshRenderer>()->materials.at(0)->transparent);

    const Mesh& glass = car.Find("Glass_Front")->Get<MeshRenderer>()->GetMesh();
    const auto corner = [&](int i) { return glass.Vertices()[glass.Indices()[i]]; };
    // The first triangle's winding must agree with its stored normal; 45 degrees leaves room for a
    // normal that leans towards neighbouring faces. The cross product of short edges is tiny, and
    // the factor lengthens it without turning it.
    EXPECT_LT(
        Angle(glm::cross(corner(1) - corner(0), corner(2) - corner(0)) * 1000.0f, glass.Normals()[glass.Indices()[0]]),
        45);
}

TEST(Model, EveryModelOfTheGameLoads) {
    Assets assets(Assets::FindFolder());
    // The garage, the strip and every car of the game's data.
    std::vector<std::string> expected = {"models/workshop.glb", "models/desert/finish.glb", "models/desert/strip.glb"};
    for (const std::string& car : assets.List("data/cars"))
        expected.push_back(assets.ReadData(car)["model"].As<std::string>());
    std::vector<std::string> found;
    for (const char* folder : {"models", "models/cars", "models/desert"}) {
        for (const std::string& path : assets.List(folder)) {
            found.push_back(path);
            EXPECT_FALSE(Model::Load(assets, path).nodes.empty()) << path;
        }
    }
    // Without this, a listing that came back empty would pass, as the loop above would have
    // nothing to check. Models beyond the expected ones are allowed.
    EXPECT_THAT(found, IsSupersetOf(expected));
}

TEST(Model, AMalformedFileIsOneLineThatNamesIt) {
    const std::string good = Assets(Assets::FindFolder()).Read(CarModel);
    // The cases fail at different depths: no header, a wrong header, a file cut short, broken
    // JSON, and a NORMAL attribute turned into NORMAX. The last one has the right length but only
    // 0xff bytes in its second half, so a check of the length alone would let it through.
    const std::string cases[] = {
        "",
        "not a model, but longer than the header of one",
        good.substr(0, good.size() / 2),
        Overwritten(good, "\"accessors\"", "]]"),
        Overwritten(good, "NORMA", "X"),
        good.substr(0, good.size() / 2) + std::string(good.size() - good.size() / 2, '\xff'),
    };
    for (const std::string& content : cases) {
        EXPECT_THAT([&] { ReadGltf(content, "car.glb"); },
                    ThrowsMessage<FatalError>(AllOf(StartsWith("car.glb: "), Not(HasSubstr("\n")))));
    }
}

TEST(Mesh, ADentStaysWithItsOwnCarAndCanBeUndoneExactly) {
    TestApp app;
    MeshRenderer& dented = BodyOf(AddCar(app));
    const MeshRenderer& other = BodyOf(AddCar(app));
    ASSERT_EQ(&dented.GetMesh(), &other.GetMesh());
    // A copy by value, which stays as modelled whatever happens to the shared mesh.
    const Mesh modelled = other.GetMesh();
    const float nose = dented.WorldBounds().max.z;

    const auto reshape = [&](const std::vector<Vec3>& vertices) {
        // The vertices go first, because normals and bounds are worked out from them.
        dented.OwnMesh().SetVertices(vertices);
        dented.OwnMesh().RecalculateNormals();
        dented.OwnMesh().RecalculateBounds();
    };
    std::vector<Vec3> crushed = modelled.Vertices();
    // Flattens whatever lies beyond 0.5 behind the nose. The nose is a world coordinate and the
    // vertices are the mesh's own, so this counts on the body standing unmoved and unturned along
    // z.
    for (Vec3& vertex : crushed) vertex.z = std::min(vertex.z, nose - 0.5f);
    reshape(crushed);

    EXPECT_FLOAT_EQ(dented.WorldBounds().max.z, nose - 0.5f);
    EXPECT_TRUE(dented.GetMesh().Normals() != modelled.Normals());
    EXPECT_TRUE(other.GetMesh().Vertices() == modelled.Vertices());

    reshape(modelled.Vertices());
    // Exact equality holds only if loading yields the same normals as a recalculation from the
    // same vertices.
    EXPECT_TRUE(dented.GetMesh().Normals() == modelled.Normals());
}

TEST(MeshRenderer, IsVisibleOnlyInACamerasViewAlsoWithNoDisplay) {
    TestApp app;
    SceneObject& car = AddCar(app);
    car.SetPosition({0, 0, 10});
    // With no camera in the scene nothing counts as visible.
    EXPECT_FALSE(BodyOf(car).IsVisible());

    Camera& camera = AddMainCamera(app.Scene());
    EXPECT_EQ(Camera::Main(app.World()), &camera);
    // In turn: ahead, behind, near the side edge, past it, above the view, and ahead but too far
    // away.
    const std::pair<Vec3, bool> cases[] = {{{0, 0, 10}, true},   {{0, 0, -10}, false}, {{11, 0, 10}, true},
                                           {{20, 0, 10}, false}, {{0, 10, 10}, false}, {{0, 0, 9000}, false}};
    for (const auto& [position, visible] : cases) {
        car.SetPosition(position);
        EXPECT_EQ(BodyOf(car).IsVisible(), visible) << position.x << ", " << position.y << ", " << position.z;
    }

    car.SetPosition({20, 0, 10});
    // The same place that was just outside the view comes into it with a wider angle.
    camera.fieldOfView = 110;
    EXPECT_TRUE(BodyOf(car).IsVisible());
    BodyOf(car).SetEnabled(false);
    EXPECT_FALSE(BodyOf(car).IsVisible());
}
