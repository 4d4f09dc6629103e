#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct SceneDefinition {
    // Fills the scene's root, which is inactive until this returns.
    std::function<void(SceneObject& root)> build;
    // Slow work that warms the asset cache. An asynchronous load does one step a frame; a plain load skips them.
    std::vector<std::function<void(World&)>> preload;
};

// Opens scenes by name. A scene opens at the start of a later frame, never inside the call that asks for it.
// An unknown name is an error line and changes nothing.
class SceneDirector {
public:
    explicit SceneDirector(World& world);

    // Raised with the new scene's name, after its creation hooks and before its first frame.
    Event<const std::string&> ActiveSceneChanged;

    void Define(std::string name, SceneDefinition definition);

    // Replaces all open scenes.
    void Load(const std::string& name);
    void LoadAdditive(const std::string& name);
    void LoadAsync(const std::string& name);
    void Reload();

    bool IsLoading() const { return replacement_.has_value(); }
    // 0..1; 1 when nothing is loading.
    float LoadProgress() const;

    const std::string& ActiveName() const { return activeName_; }
    SceneObject& ActiveRoot() const { return *openRoots_.front(); }
    double TimeSinceLoad() const;

private:
    friend World;

    struct Replacement {
        std::string name;
        size_t stepsDone = 0;
    };

    bool IsDefined(const std::string& name) const;
    void Advance();
    void Replace(const std::string& name);
    void Open(const std::string& name);

    World& world_;
    std::map<std::string, SceneDefinition> definitions_;
    std::optional<Replacement> replacement_;
    std::vector<std::string> additions_;
    std::vector<Ref<SceneObject>> openRoots_;
    std::string activeName_;
    double loadTime_ = 0;
};

}  // namespace engine
