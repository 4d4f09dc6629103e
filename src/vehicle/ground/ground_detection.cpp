#include "vehicle/ground/ground_detection.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "vehicle/ground/ground_entity.h"
#include "vehicle/settings.h"

using namespace engine;

namespace Vantor {
namespace {

bool SceneHasDetection() {
    if (!GroundDetection::Instance) LogError("Scene without GroundDetection");
    return static_cast<bool>(GroundDetection::Instance);
}

}  // namespace

void GroundDetection::AwakeSingleton() {
    for (const GroundConfig& config : Configs) {
        const bool isNew = configsDict_.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second;
        if (!isNew) LogError("Has duplicate type configs");
    }
    defaultGroundConfig_ = GetGroundConfig(DefaultGroundType);
}

SharedGroundConfig GroundDetection::GetGroundConfig(GroundType type) {
    if (!SceneHasDetection()) return std::make_shared<GroundConfig>();
    const auto found = Instance->configsDict_.find(type);
    return found != Instance->configsDict_.end() ? found->second : Instance->defaultGroundConfig_;
}

SharedGroundConfig GroundDetection::GetDefaultGroundConfig(World& world) {
    if (!Instance) {
        Instantiate(B::ResourcesSettings(world).DefaultGroundDetection, world.Scenes().ActiveRoot());
        LogInfo("GroundDetection has been created");
    }
    return SceneHasDetection() ? Instance->defaultGroundConfig_ : std::make_shared<GroundConfig>();
}

IGroundEntity* GroundDetection::GetGroundEntity(SceneObject& object) {
    if (!SceneHasDetection()) return nullptr;
    KnownGround& known = Instance->groundsDictionary_[&object];
    if (!known.object) known = {object, object.Get<IGroundEntity>()};
    return known.entity.Get();
}

SceneObject& BuildDefaultGroundDetection(SceneObject& parent) {
    const auto paved = [](std::string caption, GroundType type) {
        return GroundConfig{std::move(caption), type, {}, {}, true, false, 1};
    };
    const auto loose = [](std::string caption, GroundType type, float stiffness) {
        return GroundConfig{std::move(caption), type, {}, {}, false, true, stiffness};
    };
    SceneObject& object = parent.AddInactiveChild("GroundDetection");
    auto& detection = object.Add<GroundDetection>();
    detection.DefaultGroundType = GroundType::Asphalt;
    detection.Configs = {
        paved("Asphalt", GroundType::Asphalt),  loose("Ground", GroundType::Ground, 0.8f),
        loose("Sand", GroundType::Sand, 0.55f), loose("Gravel", GroundType::Gravel, 0.7f),
        loose("Dirt", GroundType::Dirt, 0.65f), loose("Desert", GroundType::Desert, 0.7f),
    };
    return object;
}

}  // namespace Vantor
