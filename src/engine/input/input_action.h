#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/control_path.h"

namespace engine {

class DataNode;
class InputActionAsset;

// Ties an action to one control, or to a composite of several keys.
struct InputBinding {
    struct Part {
        Control control;
        std::optional<Vec2> direction;  // where a composite's key pushes
    };

    static InputBinding Read(const DataNode& data);

    std::string id;
    std::string name;
    std::string path;  // of the control, or the composite's kind; empty binds nothing
    std::vector<std::string> groups;
    Vec2 scale{1};
    std::vector<Part> parts;
};

enum class ActionPhase { Started, Performed, Canceled };

struct ActionContext {
    ActionPhase phase;
    Vec2 value;         // buttons and axes in x
    DeviceKind device;  // whose control produced it
};

// Something the player can ask for. Of its live bindings, the one pushed furthest gives the value.
class InputAction {
public:
    explicit InputAction(const DataNode& data);

    std::string name;
    std::string id;
    std::vector<InputBinding> bindings;

    // A button is started and performed when pressed. A value is started when it leaves zero and performed at every
    // change. Both are canceled on release and when disabled.
    Event<const ActionContext&> started;
    Event<const ActionContext&> performed;
    Event<const ActionContext&> canceled;

    bool IsEnabled() const { return enabled_; }

private:
    friend InputActionAsset;

    struct Reading {
        Vec2 value{0};
        DeviceKind device = DeviceKind::Keyboard;
    };

    bool IsActuated(Vec2 value) const;
    void Enable(const Reading& now);
    void Disable();
    void Update(const Reading& now);
    void Cancel();

    bool isButton_;
    bool enabled_ = false;
    bool inProgress_ = false;
    bool awaitingRelease_ = false;  // a button that was already down when the action was enabled
    Reading last_;
};

}  // namespace engine
