#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class LoadingScreenManager;
}

// What a scene's buttons call to change scenes.
class SceneLoader : public engine::Component {
public:
    engine::Ref<engine::LoadingScreenManager> loadingScreenManager;

    void LoadSceneByName(const std::string& sceneName);
    void LoadSceneByNameAdditive(const std::string& sceneName);
    void LoadSceneWithLoadingScreen(const std::string& sceneName);
    void SetLoadingScreenPreset(const std::string& presetName);
};

// With no manager it logs an error, and the scene loads without a loading screen.
void LoadBehindLoadingScreen(engine::World& world, engine::LoadingScreenManager* manager, const std::string& sceneName);
