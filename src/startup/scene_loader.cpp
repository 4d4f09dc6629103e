/*
 * Passes scene changes on to the world's scenes or to a loading-screen manager. The choice between
 * the two sits in a free function, so code with its own world and manager can share it.
 */
#include "startup/scene_loader.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/loading_screen_manager.h"

using namespace engine;

namespace {

void ReportMissingManager() {
    LogError("The loading-screen manager is not assigned.");
}

}  // namespace

void SceneLoader::LoadSceneByName(const std::string& sceneName) {
    GetWorld().Scenes().Load(sceneName);
}

void SceneLoader::LoadSceneByNameAdditive(const std::string& sceneName) {
    GetWorld().Scenes().LoadAdditive(sceneName);
}

void SceneLoader::LoadSceneWithLoadingScreen(const std::string& sceneName) {
    LoadBehindLoadingScreen(GetWorld(), loadingScreenManager.Get(), sceneName);
}

void SceneLoader::SetLoadingScreenPreset(const std::string& presetName) {
    // Without a manager the preset name is dropped, not kept for one assigned later.
    if (!loadingScreenManager) return ReportMissingManager();
    loadingScreenManager->presetName = presetName;
}

void LoadBehindLoadingScreen(World& world, LoadingScreenManager* manager, const std::string& sceneName) {
    if (manager) return manager->LoadScene(sceneName);
    ReportMissingManager();
    world.Scenes().LoadAsync(sceneName);
}
