/*
 * Swaps scenes behind a screen that fades in and out. LoadScene builds the chosen preset under the
 * persistent root and adds a LoadingScreen, whose task then does the rest over many frames: fade
 * in, load, show the progress, fade out, destroy its object.
 */
#include "engine/ui/loading_screen_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/slider.h"

namespace engine {
namespace {

constexpr float FadeTime = 0.2f;  // s

// Outlives the scene that asked for it, and destroys itself once the next one shows.
class LoadingScreen final : public Component {
public:
    explicit LoadingScreen(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    // takesPointer doubles as the busy flag: it drops once the load ends, so another load may
    // start during the fade-out.
    bool IsBusy() const { return opacity_->takesPointer; }

    void Awake() override {
        opacity_ = Object().Add<OpacityGroup>();
        // Has to come before Run, as FadeTo(1) would end at once with alpha already at 1.
        opacity_->alpha = 0;
        StartTask(Run());
    }

private:
    Task<> Run() {
        SceneDirector& scenes = GetWorld().Scenes();
        co_await FadeTo(1);
        for (scenes.LoadAsync(sceneName_); scenes.IsLoading();) {
            ShowProgress(scenes.LoadProgress());
            co_await NextFrame();
        }
        ShowProgress(1);
        opacity_->takesPointer = false;
        co_await FadeTo(0);
        LogInfo("Showing the scene {}", sceneName_);
        Object().Destroy();
    }

    Task<> FadeTo(float alpha) {
        while (opacity_->alpha != alpha) {
            co_await NextFrame();
            // The loop ends only on an exact match, so it relies on MoveTowards stopping at its
            // target.
            opacity_->alpha = MoveTowards(opacity_->alpha, alpha, Time().UnscaledDelta() / FadeTime);
        }
    }

    void ShowProgress(float share) const {
        if (Slider* bar = Object().GetInChildren<Slider>()) bar->SetValue(share);
    }

    std::string sceneName_;
    Ref<OpacityGroup> opacity_;
};

}  // namespace

void LoadingScreenManager::LoadScene(const std::string& sceneName) {
    SceneObject& persistent = GetWorld().PersistentRoot();
    for (const LoadingScreen* screen : persistent.GetAllInChildren<LoadingScreen>()) {
        if (screen->IsBusy()) return;
    }
    // Also keeps ChosenPreset from taking the first entry of an empty map.
    if (presets.empty()) return GetWorld().Scenes().LoadAsync(sceneName);
    Instantiate(ChosenPreset(), persistent).Add<LoadingScreen>(sceneName);
}

Template LoadingScreenManager::ChosenPreset() const {
    if (presets.contains(presetName)) return presets.at(presetName);
    LogWarning("There is no loading screen preset named \"{}\"", presetName);
    return presets.begin()->second;
}

}  // namespace engine
