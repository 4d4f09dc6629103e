#pragma once

#include <concepts>
#include <functional>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "engine/core/mailbox.h"
#include "engine/core/scheduler.h"
#include "engine/core/services.h"

namespace engine {

class Collider;
class SceneObject;
class World;
struct Collision;

// The hooks for which the world visits only the components that override them.
enum class Hook { Start, FixedUpdate, Update, LateUpdate, Contacts, Application, Count };

// Behaviour attached to a scene object. Set its fields while the object is inactive: creation hooks run on activation.
class Component : public Tracked {
public:
    // Lower runs earlier in every hook. Equal orders run in the order the components were first activated.
    virtual int Order() const { return 0; }

    // Creation: once, when the object is first active, also for a disabled component. When a subtree is activated,
    // all its Awake hooks run before any OnEnable.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // The first frame in which the component is enabled, before its first update.
    virtual void Start() {}
    virtual void FixedUpdate(float /*step*/) {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    // Only after Awake. References to the rest of a subtree that is being destroyed still hold here.
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    SceneObject& Object() const { return *object_; }
    World& GetWorld() const;
    const Clock& Time() const;
    template <class T>
    T& Service() const {
        return AllServices().Get<T>();
    }

    bool IsEnabled() const { return enabled_; }
    // Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }
    void SetEnabled(bool enabled);
    bool Has(Hook hook) const { return (hooks_ & Bit(hook)) != 0; }

    // Takes effect at once: references empty and nothing more is called. The memory stays until the frame's
    // destructions, so the caller may go on using `this`.
    void Destroy();

    // Runs the task up to its first wait. It ends when the object is deactivated, and does not start on an inactive
    // one.
    TaskHandle StartTask(Task<> task);
    void StopTasks();
    // A task that outlasts deactivation and ends only with the component, as delayed calls and tweens do.
    TaskHandle StartLastingTask(Task<> task);
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    // Hands callbacks from any thread to the main thread, for as long as this component lives.
    Mailbox::Sender MainThread() const;

private:
    friend SceneObject;
    friend World;

    static constexpr unsigned Bit(Hook hook) { return 1u << static_cast<unsigned>(hook); }
    template <class T>
    static constexpr unsigned HooksOf();

    const Services& AllServices() const;
    void Wake();
    void RefreshRunning();
    void RunDestroyHook();
    void EndLife();

    SceneObject* object_ = nullptr;
    unsigned hooks_ = 0;
    int order_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroying_ = false;
    TaskGroup tasks_;
    TaskGroup lastingTasks_;
};

template <class T>
constexpr unsigned Component::HooksOf() {
    // A hook that T does not override is still a member of Component; a private override fails the test as well.
#define OVERRIDES(hook)                                                        \
    !requires {                                                                \
        requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; \
    }
    unsigned hooks = 0;
    if (OVERRIDES(Start)) hooks |= Bit(Hook::Start);
    if (OVERRIDES(FixedUpdate)) hooks |= Bit(Hook::FixedUpdate);
    if (OVERRIDES(Update)) hooks |= Bit(Hook::Update);
    if (OVERRIDES(LateUpdate)) hooks |= Bit(Hook::LateUpdate);
    if (OVERRIDES(OnCollisionEnter) || OVERRIDES(OnCollisionStay)) hooks |= Bit(Hook::Contacts);
    if (OVERRIDES(OnTriggerEnter) || OVERRIDES(OnTriggerExit)) hooks |= Bit(Hook::Contacts);
    if (OVERRIDES(OnApplicationPause) || OVERRIDES(OnApplicationFocus)) hooks |= Bit(Hook::Application);
    if (OVERRIDES(OnApplicationQuit)) hooks |= Bit(Hook::Application);
#undef OVERRIDES
    return hooks;
}

}  // namespace engine
