#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/scene_director.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The scene tree, its clock, its tasks and the services its components use. The application calls the frame's phases.
class World {
public:
    World();
    ~World();

    Clock& Time() { return clock_; }
    SceneDirector& Scenes() { return scenes_; }
    // Above the open scenes and the objects that survive them.
    SceneObject& Root() { return root_; }
    SceneObject& PersistentRoot() { return persistentRoot_; }

    template <class T, class... Args>
    T& Provide(Args&&... args) {
        return services_.Provide<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Service() const {
        return services_.Get<T>();
    }
    template <class T>
    T* FindService() const {
        return services_.Find<T>();
    }

    // The first component of that type on an active object.
    template <class T>
    T* FindComponent() const {
        return root_.GetInChildren<T>();
    }
    SceneObject* FindWithTag(std::string_view tag, Search search = Search::ActiveOnly) const;
    // Changes whenever an object is moved to another parent.
    uint64_t TreeVersion() const { return treeVersion_; }

    // The phases of a frame, in order.

    // Opens the scenes asked for, delivers posted callbacks and runs first-frame hooks.
    void BeginFrame();
    void RunFixedUpdates();
    void ResumeTasks(Wait::Phase phase) { scheduler_.Resume(phase); }
    void RunUpdates();
    // First-frame hooks of what this frame activated, then the after-frame hooks.
    void RunLateUpdates();
    void FreeDestroyed();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    friend Component;
    friend SceneObject;

    void Enrol(Component& component) { arrivals_.push_back(&component); }
    void Bury(std::unique_ptr<Tracked> destroyed) { graveyard_.push_back(std::move(destroyed)); }
    void AdmitArrivals();
    void RunFirstFrames();
    template <class Call>
    void Visit(Hook hook, Call call);

    Clock clock_;
    Services services_;
    Scheduler scheduler_{clock_};
    Mailbox mailbox_;
    std::array<std::vector<Component*>, static_cast<size_t>(Hook::Count)> byHook_;
    std::vector<Component*> arrivals_;  // join byHook_ between two visits
    std::vector<Component*> unstarted_;
    std::vector<std::unique_ptr<Tracked>> graveyard_;
    uint64_t treeVersion_ = 0;
    SceneObject root_{*this, "World"};
    SceneObject& persistentRoot_ = root_.AddChild("Persistent");
    SceneDirector scenes_{*this};
};

}  // namespace engine
