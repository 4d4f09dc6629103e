/*
 * Loads the vehicle settings from JSON on first request and keeps them as a service of the world,
 * so later calls get the same object and see changes made to it. The file supplies only the unit
 * system and the detection layer; the camera and ground detection templates are built by code. The
 * player rig templates start unset and must be filled in before PlayerRigTemplate is of use.
 */
#include "vehicle/settings.h"

#include "engine/core/assets.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "vehicle/ground/ground_detection.h"

using namespace engine;

namespace Vantor {
namespace {

GameSettings ReadGameSettings(const DataNode& node) {
    // The node is kept beside its value so that a bad value is reported on the node it came from.
    const DataNode system = node["EnumMeasurementSystem"];
    const auto unit = system.As<std::string>();
    if (unit != "KM" && unit != "Mile") system.Fail("must be KM or Mile");
    const DataNode layerNode = node["LayerForAiDetection"];
    const int layer = layerNode.As<int>();
    if (layer < 0 || layer > 31) layerNode.Fail("must lie between 0 and 31");
    return {unit == "KM" ? MeasurementSystem::KM : MeasurementSystem::Mile, {layer}};
}

SceneObject& BuildMainCamera(SceneObject& parent) {
    // The camera object is created inactive, so it is tagged and given its component before it
    // comes into use.
    SceneObject& object = parent.AddInactiveChild("VantorMainCamera");
    object.tag = Camera::MainTag;
    object.Add<Camera>();
    return object;
}

Settings ReadSettings(const Assets& assets) {
    return {ReadGameSettings(assets.ReadData("data/Settings.json")["GameSettings"]),
            {.VantorMainCamera = BuildMainCamera, .DefaultGroundDetection = BuildDefaultGroundDetection}};
}

}  // namespace

bool GameSettings::IsMobilePlatform(const World& world) {
    return world.Service<Device>().IsMobile();
}

Settings& B::Settings(World& world) {
    if (auto* loaded = world.FindService<Vantor::Settings>()) return *loaded;
    return world.Provide<Vantor::Settings>(ReadSettings(world.Service<Assets>()));
}

const Template& PlayerRigTemplate(World& world) {
    const ResourcesSettings& resources = B::ResourcesSettings(world);
    return GameSettings::IsMobilePlatform(world) ? resources.PlayerControllerTemplate_ForMobile
                                                 : resources.PlayerControllerTemplate;
}

}  // namespace Vantor
