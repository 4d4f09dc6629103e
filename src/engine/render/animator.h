#pragma once

#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

// Named flags that game logic sets and that whatever animates the object follows. A flag never set is false.
class Animator : public Component {
public:
    Event<const std::string&, bool> FlagChanged;

    bool GetBool(const std::string& flag) const { return raised_.contains(flag); }
    void SetBool(const std::string& flag, bool value) {
        const bool changed = value ? raised_.insert(flag).second : raised_.erase(flag) > 0;
        if (changed) FlagChanged.Raise(flag, value);
    }

private:
    std::set<std::string> raised_;
};

}  // namespace engine
