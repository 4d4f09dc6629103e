/*
 * Carries a component from activation to destruction. Wake runs Awake once, RefreshRunning turns
 * changes of flags or activity into OnEnable or OnDisable, and Destroy runs the last hooks before
 * it hands the component to its object for burial. Flags are set before the hooks they guard, so a
 * hook may call back in.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

Task<> DelayedCall(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

World& Component::GetWorld() const {
    return object_->GetWorld();
}

const Clock& Component::Time() const {
    return GetWorld().Time();
}

const Services& Component::AllServices() const {
    return GetWorld().services_;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (destroying_) return;
    // The hooks come first, while references to the component still hold; EndLife empties them.
    RunDestroyHook();
    EndLife();
    object_->Bury(*this);
}

TaskHandle Component::StartTask(Task<> task) {
    if (destroying_ || !object_->IsActiveInHierarchy()) return {};
    return tasks_.Start(GetWorld().scheduler_, std::move(task));
}

void Component::StopTasks() {
    tasks_.Stop();
}

TaskHandle Component::StartLastingTask(Task<> task) {
    if (destroying_) return {};
    return lastingTasks_.Start(GetWorld().scheduler_, std::move(task));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return StartLastingTask(DelayedCall(seconds, std::move(call)));
}

Mailbox::Sender Component::MainThread() const {
    return GetWorld().mailbox_.SenderFor(*this);
}

void Component::Wake() {
    if (awake_ || destroying_ || !object_->IsActiveInHierarchy()) return;
    awake_ = true;
    // Without a Start override the component counts as started and never joins unstarted_.
    started_ = !Has(Hook::Start);
    GetWorld().Enrol(*this);
    Awake();
}

void Component::RefreshRunning() {
    // Before the early return, because a disabled component may still have tasks. Disabling alone
    // stops none.
    if (!object_->IsActiveInHierarchy()) tasks_.Stop();
    const bool running = awake_ && enabled_ && !destroying_ && object_->IsActiveInHierarchy();
    if (running == running_) return;
    running_ = running;
    if (running && !started_) GetWorld().unstarted_.push_back(this);
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(destroying_, true)) return;
    // With destroying_ now set, this sends OnDisable to a running component before OnDestroy.
    RefreshRunning();
    if (awake_) OnDestroy();
}

void Component::EndLife() {
    destroying_ = true;
    tasks_.Stop();
    lastingTasks_.Stop();
    Expire();
}

}  // namespace engine
