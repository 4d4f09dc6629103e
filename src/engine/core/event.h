#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

// Ends one subscription early. Dropping it changes nothing.
class SubscriptionHandle {
public:
    SubscriptionHandle() = default;
    explicit SubscriptionHandle(std::weak_ptr<Subscription> subscription) : subscription_(std::move(subscription)) {}

    void Unsubscribe() const {
        if (const auto subscription = subscription_.lock()) subscription->ended = true;
    }

private:
    std::weak_ptr<Subscription> subscription_;
};

// Calls its handlers in the order they subscribed. A subscription ends with its owner. A handler may subscribe,
// unsubscribe or destroy anything, the event included; one added during a Raise is first called by the next.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    SubscriptionHandle Subscribe(const Tracked* owner, Handler handler) {
        if (!list_) list_ = std::make_shared<List>();
        list_->DropEnded();
        auto slot = std::make_shared<Slot>();
        slot->owner = owner;
        slot->handler = std::move(handler);
        list_->slots.push_back(slot);
        owner->Keep(slot);
        return SubscriptionHandle(slot);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> SubscriptionHandle Subscribe(Owner* owner, Method method) {
        return Subscribe(owner, Handler([owner, method](Args... args) { (owner->*method)(args...); }));
    }

    // Ends every subscription that `owner` has on this event.
    void Unsubscribe(const Tracked* owner) {
        if (list_) list_->End(owner);
    }

    void UnsubscribeAll() {
        if (list_) list_->End(nullptr);
    }

    void Raise(Args... args) const {
        const std::shared_ptr<List> list = list_;
        if (!list) return;
        ++list->raising;
        for (size_t i = 0, count = list->slots.size(); i < count; ++i) {
            if (const auto slot = list->slots[i].lock(); slot && !slot->ended) slot->handler(args...);
        }
        --list->raising;
    }

private:
    struct Slot : Subscription {
        const Tracked* owner = nullptr;
        Handler handler;
    };

    struct List {
        ~List() { End(nullptr); }

        void End(const Tracked* onlyOwner) {
            for (const auto& watched : slots) {
                if (const auto slot = watched.lock(); slot && (!onlyOwner || slot->owner == onlyOwner))
                    slot->ended = true;
            }
        }

        void DropEnded() {
            if (raising == 0)
                std::erase_if(slots, [](const auto& slot) { return slot.expired() || slot.lock()->ended; });
        }

        std::vector<std::weak_ptr<Slot>> slots;
        int raising = 0;
    };

    std::shared_ptr<List> list_;
};

}  // namespace engine
