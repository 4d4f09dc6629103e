/*
 * Connects a set of actions to Input. Each StateChanged makes Update read every enabled action and
 * pass it the result, and the action decides which events to raise. Read takes the strongest value
 * among the bindings that the mask and the device list let through.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>

#include "engine/core/data_node.h"
#include "engine/input/input.h"

namespace engine {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& wanted) {
    return std::ranges::find(list, wanted) != list.end();
}

ControlScheme ReadScheme(const DataNode& data) {
    ControlScheme scheme{data["name"].As<std::string>(), data["bindingGroup"].As<std::string>()};
    for (const DataNode& device : data["devices"].Items()) scheme.requiredDevices.push_back(device.As<std::string>());
    return scheme;
}

}  // namespace

InputActionAsset::InputActionAsset(Input& input, const DataNode& data)
    : mapName(data["map"]["name"].As<std::string>()), mapId(data["map"]["id"].As<std::string>()), input_(input) {
    for (const DataNode& action : data["map"]["actions"].Items()) actions_->emplace_back(action);
    for (const DataNode& scheme : data["controlSchemes"].Items()) controlSchemes.push_back(ReadScheme(scheme));
    input.StateChanged.Subscribe(this, &InputActionAsset::Update);
}

InputActionAsset::~InputActionAsset() {
    // Lets a loop in Update or Disable that is still running finish quietly when a handler
    // destroys the asset: the remaining actions are neither read nor canceled.
    for (InputAction& action : *actions_) action.enabled_ = action.inProgress_ = false;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId) const {
    for (InputAction& action : *actions_) {
        if (action.name == nameOrId || action.id == nameOrId) return &action;
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    enabled_ = true;
    // The current value goes along so that the action can tell a button that is already held.
    for (InputAction& action : *actions_) action.Enable(Read(action));
}

void InputActionAsset::Disable() {
    enabled_ = false;
    const auto actions = actions_;
    for (InputAction& action : *actions) action.Disable();
}

void InputActionAsset::Update() {
    // The loop uses its own copy of the pointer, because a handler may destroy the asset and
    // actions_ with it.
    const auto actions = actions_;
    for (InputAction& action : *actions) {
        if (action.IsEnabled()) action.Update(Read(action));
    }
}

InputAction::Reading InputActionAsset::Read(const InputAction& action) const {
    InputAction::Reading strongest;
    const auto consider = [&](const InputBinding& binding, InputDevice device) {
        if (devices && !Holds(*devices, device)) return;
        const Vec2 value = Read(binding, device);
        // Scaled values are compared. Zero never wins, and on a tie the earlier binding stays.
        if (SquaredLength(value) > SquaredLength(strongest.value)) strongest = {value, device.kind};
    };
    for (const InputBinding& binding : action.bindings) {
        // The check for empty parts must come first, since front is called on them below.
        if (binding.parts.empty() || (bindingMask && !Holds(binding.groups, *bindingMask))) continue;
        if (const DeviceKind kind = binding.parts.front().control.kind; kind != DeviceKind::Gamepad) {
            consider(binding, {kind});
        } else {
            // Each gamepad is read on its own, so two sticks compete and do not add up.
            for (const Gamepad& gamepad : input_.Gamepads()) consider(binding, {kind, gamepad.id});
        }
    }
    return strongest;
}

Vec2 InputActionAsset::Read(const InputBinding& binding, InputDevice device) const {
    Vec2 sum(0);
    for (const auto& [control, direction] : binding.parts) {
        if (control.kind != device.kind) continue;
        const Vec2 value = control.read(input_, device.id);
        // A composite's key pushes along its direction, so left and right together cancel to zero.
        // Up and right give (1, 1), which becomes about (0.71, 0.71) below.
        sum += direction ? *direction * value.x : value;
    }
    if (binding.parts.size() > 1 && SquaredLength(sum) > 1) sum = glm::normalize(sum);  // no faster on a diagonal
    // The scale comes after the length limit, which would otherwise undo a scale above 1.
    return sum * binding.scale;
}

}  // namespace engine
