#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_asset.h"

namespace engine {
class World;
}

// What the game's action collections share: one asset, with the control schemes "Gamepad" and "Keyboard".
class InputActionCollection {
public:
    // An empty field matches every binding.
    struct BindingMask {
        std::string id;
        std::string path;
        std::string group;
    };

    struct FoundBinding {
        int index = -1;  // among the bindings of the action
        engine::InputAction* action = nullptr;
    };

    virtual ~InputActionCollection() = default;

    engine::InputActionAsset& asset() const { return *asset_; }
    // Destroys the asset ahead of the collection, which must not be used again.
    void Dispose() { asset_.reset(); }

    std::optional<std::string>& bindingMask() { return asset_->bindingMask; }
    std::optional<std::vector<engine::InputDevice>>& devices() { return asset_->devices; }
    const std::vector<engine::ControlScheme>& controlSchemes() const { return asset_->controlSchemes; }
    const engine::ControlScheme& GamepadScheme() const { return Scheme("Gamepad", gamepadSchemeIndex_); }
    const engine::ControlScheme& KeyboardScheme() const { return Scheme("Keyboard", keyboardSchemeIndex_); }

    auto begin() const { return asset_->begin(); }
    auto end() const { return asset_->end(); }
    bool Contains(const engine::InputAction& action) const;
    // A missing action is none, or a FatalError.
    engine::InputAction* FindAction(std::string_view nameOrId, bool failIfMissing = false) const;

    std::vector<const engine::InputBinding*> bindings() const;
    FoundBinding FindBinding(const BindingMask& mask) const;

    void Enable() { asset_->Enable(); }
    void Disable() { asset_->Disable(); }

protected:
    InputActionCollection(engine::World& world, std::string file);

private:
    const engine::ControlScheme& Scheme(std::string_view name, int& cachedIndex) const;

    std::string file_;
    std::unique_ptr<engine::InputActionAsset> asset_;
    mutable int gamepadSchemeIndex_ = -1;
    mutable int keyboardSchemeIndex_ = -1;
};
