/*
 * Keeps requests for scenes until Advance carries them out, so the calls that ask only record a
 * name. Advance first runs the preload steps of a replacement, one a call, then swaps the scenes
 * and opens the additions in the order asked. definitions_ must hold each requested name, which
 * IsDefined checks on entry.
 */
#include "engine/scene/scene_director.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

SceneDirector::SceneDirector(World& world) : world_(world), openRoots_{world.Root().AddChild("Empty scene")} {}

void SceneDirector::Define(std::string name, SceneDefinition definition) {
    definitions_[std::move(name)] = std::move(definition);
}

bool SceneDirector::IsDefined(const std::string& name) const {
    if (!definitions_.contains(name)) LogError("There is no scene named \"{}\"", name);
    return definitions_.contains(name);
}

void SceneDirector::Load(const std::string& name) {
    // Counting all preload steps as done makes the next Advance replace at once. A later request
    // overwrites a pending one.
    if (IsDefined(name)) replacement_ = {name, definitions_.at(name).preload.size()};
}

void SceneDirector::LoadAdditive(const std::string& name) {
    if (IsDefined(name)) additions_.push_back(name);
}

void SceneDirector::LoadAsync(const std::string& name) {
    if (IsDefined(name)) replacement_ = {name, 0};
}

void SceneDirector::Reload() {
    Load(activeName_);
}

float SceneDirector::LoadProgress() const {
    if (!replacement_) return 1;
    // Three preload steps make four: after two of them progress is 2 / 4 = 0.5.
    const size_t steps = definitions_.at(replacement_->name).preload.size() + 1;  // the last one builds the scene
    return static_cast<float>(replacement_->stepsDone) / static_cast<float>(steps);
}

double SceneDirector::TimeSinceLoad() const {
    return world_.Time().Now() - loadTime_;
}

void SceneDirector::Advance() {
    if (replacement_) {
        const auto& preload = definitions_.at(replacement_->name).preload;
        if (replacement_->stepsDone < preload.size()) return preload[replacement_->stepsDone++](world_);
        // Emptied before the scene is built, so a Load from one of its hooks stays for the next
        // Advance.
        Replace(std::exchange(replacement_, std::nullopt)->name);
    }
    for (const std::string& name : std::exchange(additions_, {})) Open(name);
}

void SceneDirector::Replace(const std::string& name) {
    for (const auto& root : openRoots_) {
        if (root) root->Destroy();
    }
    openRoots_.clear();
    world_.FreeDestroyed();
    activeName_ = name;
    loadTime_ = world_.Time().Now();
    Open(name);
    ActiveSceneChanged.Raise(name);
}

void SceneDirector::Open(const std::string& name) {
    SceneObject& root = world_.Root().AddInactiveChild(name);
    // Listed before the build and the hooks, since Detach finds the active scene through the first
    // entry.
    openRoots_.emplace_back(root);
    definitions_.at(name).build(root);
    root.SetActive(true);
    LogInfo("Opened the scene {}", name);
}

}  // namespace engine
