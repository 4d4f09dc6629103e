#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "vehicle/ground/ground_config.h"
#include "vehicle/singleton.h"

namespace Vantor {

class IGroundEntity;

// The scene's table of the kinds of ground.
class GroundDetection : public Singleton<GroundDetection> {
public:
    GroundType DefaultGroundType = GroundType::Default;
    std::vector<GroundConfig> Configs;

    // The default record for a type that has none.
    static SharedGroundConfig GetGroundConfig(GroundType type);
    // Gives a scene without ground detection the one of the settings.
    static SharedGroundConfig GetDefaultGroundConfig(engine::World& world);
    static IGroundEntity* GetGroundEntity(engine::SceneObject& object);

    // Before the wheels, which ask for the default ground at their creation.
    int Order() const override { return -100; }

protected:
    void AwakeSingleton() override;

private:
    struct KnownGround {
        engine::Ref<engine::SceneObject> object;  // tells a new object from a destroyed one at the same address
        engine::Ref<IGroundEntity> entity;
    };

    std::unordered_map<const engine::SceneObject*, KnownGround> groundsDictionary_;
    std::map<GroundType, SharedGroundConfig> configsDict_;
    SharedGroundConfig defaultGroundConfig_ = std::make_shared<GroundConfig>();
};

// A template: every kind of ground, with asphalt as the default, tyre smoke on it and dust on the rest.
engine::SceneObject& BuildDefaultGroundDetection(engine::SceneObject& parent);

}  // namespace Vantor
