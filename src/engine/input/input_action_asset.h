#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace engine {

struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> requiredDevices;  // such as "<Gamepad>"
};

// One map of actions with its control schemes, read from JSON:
//   {"map": {"name", "id", "actions": [{"name", "id", "type": "Button" | "Value", "bindings": [binding, ...]}, ...]},
//    "controlSchemes": [{"name", "bindingGroup", "devices": ["<Gamepad>", ...]}, ...]}
// A binding is {"id", "path": "<Mouse>/delta", "groups": [...], "processors": "ScaleVector2(x=2,y=2)"}, the last two
// optional, or a composite: {"id", "name", "path": "1DAxis" | "2DVector", "parts": {"negative": path, ...}, "groups"}.
// Actions notify at the start of a frame, before any frame hook.
class InputActionAsset : public Tracked {
public:
    using Actions = std::vector<InputAction>;

    InputActionAsset(Input& input, const DataNode& data);
    ~InputActionAsset() override;

    std::string mapName;
    std::string mapId;
    std::vector<ControlScheme> controlSchemes;
    // When set, only the bindings of this group are live.
    std::optional<std::string> bindingMask;
    // When set, only these devices are listened to: they are paired with this asset's player.
    std::optional<std::vector<InputDevice>> devices;

    Actions::iterator begin() const { return actions_->begin(); }
    Actions::iterator end() const { return actions_->end(); }
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }

private:
    InputAction::Reading Read(const InputAction& action) const;
    Vec2 Read(const InputBinding& binding, InputDevice device) const;
    void Update();

    const Input& input_;
    std::shared_ptr<Actions> actions_ = std::make_shared<Actions>();  // shared with a handler that destroys the asset
    bool enabled_ = false;
};

}  // namespace engine
