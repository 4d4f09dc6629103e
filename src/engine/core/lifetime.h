#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// One handler attached to one event. Its owner keeps it; the event only watches it.
struct Subscription {
    bool ended = false;
};

// Base of everything that can be weakly referred to and can own subscriptions.
class Tracked {
public:
    Tracked() = default;
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool IsAlive() const { return *alive_; }

protected:
    // Empties every reference to this and ends its subscriptions, possibly before its memory goes.
    void Expire();

private:
    template <class T>
    friend class Ref;
    template <class... Args>
    friend class Event;

    void Keep(std::shared_ptr<Subscription> subscription) const;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    mutable std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

[[noreturn]] void FailOnEmptyRef();

// A weak reference: it reads as empty once its target is destroyed. T may be incomplete where a Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) FailOnEmptyRef();
        return *target_;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
