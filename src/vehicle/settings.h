#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "vehicle/extentions.h"

namespace Vantor {

enum class MeasurementSystem { KM, Mile };

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection;
    std::vector<engine::Template> AvailableVehicles;

    static bool IsMobilePlatform(const engine::World& world);
};

struct ResourcesSettings {
    // The scenes set these two. Each has an IPlayerRig at its root.
    engine::Template PlayerControllerTemplate;
    engine::Template PlayerControllerTemplate_ForMobile;
    engine::Template VantorMainCamera;
    engine::Template DefaultGroundDetection;
};

struct Settings {
    Vantor::GameSettings GameSettings;
    Vantor::ResourcesSettings ResourcesSettings;
};

// The vehicle settings, read on first use and shared by all scenes. A missing or malformed file is a FatalError.
struct B {
    static Vantor::Settings& Settings(engine::World& world);
    static Vantor::GameSettings& GameSettings(engine::World& world) { return Settings(world).GameSettings; }
    static Vantor::ResourcesSettings& ResourcesSettings(engine::World& world) {
        return Settings(world).ResourcesSettings;
    }
};

// From metres a second to kilometres and to miles an hour.
struct C {
    static constexpr float KPHMult = 3.6f;
    static constexpr float MPHMult = 2.236936f;
};

// The one of the two rig templates that suits this device.
const engine::Template& PlayerRigTemplate(engine::World& world);

}  // namespace Vantor
