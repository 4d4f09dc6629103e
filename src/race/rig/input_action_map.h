#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "race/rig/input_action_collection.h"

// The map "Input" of a collection. A map declares its actions, each with the method of `Receiver` that hears it.
template <class Receiver>
class InputActionMap {
public:
    using IInputActions = Receiver;

    explicit InputActionMap(InputActionCollection& collection) : collection_(collection) {}

    engine::InputActionAsset& Get() const { return collection_.asset(); }
    void Enable() { Get().Enable(); }
    void Disable() { Get().Disable(); }
    bool enabled() const { return Get().IsEnabled(); }

    // A receiver must be removed before it is destroyed.
    void AddCallbacks(Receiver* receiver) {
        if (!receiver || receivers_.contains(receiver)) return;
        const engine::Tracked& owner = receivers_[receiver];
        for (const Callback& callback : callbacks_) {
            const auto hear = std::bind_front(callback.method, receiver);
            callback.action->started.Subscribe(&owner, hear);
            callback.action->performed.Subscribe(&owner, hear);
            callback.action->canceled.Subscribe(&owner, hear);
        }
    }

    void RemoveCallbacks(Receiver* receiver) { receivers_.erase(receiver); }

    void SetCallbacks(Receiver* receiver) {
        receivers_.clear();
        AddCallbacks(receiver);
    }

protected:
    using Method = void (Receiver::*)(const engine::ActionContext&);

    engine::InputAction& Declare(std::string_view name, Method method) {
        callbacks_.push_back({collection_.FindAction(name, true), method});
        return *callbacks_.back().action;
    }

private:
    struct Callback {
        engine::InputAction* action;
        Method method;
    };

    InputActionCollection& collection_;
    std::vector<Callback> callbacks_;
    std::map<Receiver*, engine::Tracked> receivers_;  // each with the owner of its subscriptions
};
