/*
 * Drives the components of a scene tree through the phases of a frame. A new component waits in
 * arrivals_ until the next visit files it under each of the four hooks it has, and a visit walks
 * one such list in order. RunFirstFrames empties unstarted_ and gives each running component its
 * single Start. Destroyed objects stay allocated in graveyard_ until FreeDestroyed has taken their
 * pointers out of the lists.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

World::World() {
    root_.SetActive(true);
}

World::~World() {
    // Scenes go first: their destruction hooks may still use what survives scene loads.
    while (root_.Children().size() > 1) root_.Children().back()->Destroy();
    root_.DestroyChildren();
    FreeDestroyed();
}

SceneObject* World::FindWithTag(std::string_view tag, Search search) const {
    return root_.FindIf([tag](const SceneObject& object) { return object.tag == tag; }, search);
}

void World::AdmitArrivals() {
    for (Component* component : arrivals_) {
        for (const Hook hook : {Hook::FixedUpdate, Hook::Update, Hook::LateUpdate, Hook::Application}) {
            if (!component->Has(hook)) continue;
            auto& list = byHook_[static_cast<size_t>(hook)];
            // upper_bound places a component behind those of equal order, so equals run in order
            // of arrival: a new 0 among 0, 0, 5 goes in third.
            list.insert(std::ranges::upper_bound(list, component->order_, {}, &Component::order_), component);
        }
    }
    arrivals_.clear();
}

template <class Call>
void World::Visit(Hook hook, Call call) {
    // Admission happens before the loop. A component enrolled by a call waits in arrivals_, so the
    // list being walked does not grow under its iterators.
    AdmitArrivals();
    for (Component* component : byHook_[static_cast<size_t>(hook)]) {
        if (component->running_ && (component->started_ || hook == Hook::Application)) call(*component);
    }
}

void World::RunFirstFrames() {
    while (!unstarted_.empty()) {
        // Start may lead to more unstarted components. They land in the emptied member and form
        // the next batch of this same call, sorted apart from this one.
        std::vector<Component*> batch = std::exchange(unstarted_, {});
        std::ranges::stable_sort(batch, {}, &Component::order_);
        for (Component* component : batch) {
            if (component->running_ && !std::exchange(component->started_, true)) component->Start();
        }
    }
}

void World::BeginFrame() {
    scenes_.Advance();
    mailbox_.Deliver();
    RunFirstFrames();
}

void World::RunFixedUpdates() {
    Visit(Hook::FixedUpdate, [](Component& component) { component.FixedUpdate(Clock::FixedStep); });
}

void World::RunUpdates() {
    Visit(Hook::Update, [delta = clock_.Delta()](Component& component) { component.Update(delta); });
}

void World::RunLateUpdates() {
    RunFirstFrames();
    Visit(Hook::LateUpdate, [delta = clock_.Delta()](Component& component) { component.LateUpdate(delta); });
}

void World::FreeDestroyed() {
    if (graveyard_.empty()) return;
    // The lists are purged while the components still exist, since the test reads them.
    const auto isDestroyed = [](const Component* component) { return !component->IsAlive(); };
    for (auto& list : byHook_) std::erase_if(list, isDestroyed);
    std::erase_if(arrivals_, isDestroyed);
    std::erase_if(unstarted_, isDestroyed);
    // The exchange lets a destructor bury something more without changing the vector being walked.
    for (auto& destroyed : std::exchange(graveyard_, {})) destroyed.reset();
}

void World::NotifyPause(bool paused) {
    Visit(Hook::Application, [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    Visit(Hook::Application, [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    Visit(Hook::Application, [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
