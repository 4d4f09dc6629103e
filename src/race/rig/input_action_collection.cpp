/*
 * Loads an input asset and answers lookups in it: actions by name or id, bindings by mask, control
 * schemes by name. Results refer to objects inside the asset rather than copies, so they are valid
 * only until Dispose or the collection's end.
 */
#include "race/rig/input_action_collection.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

// The given fields must all match. A mask with just the group "Gamepad" accepts a binding that
// lists it among its groups, whatever its id and path.
bool Matches(const InputBinding& binding, const InputActionCollection::BindingMask& mask) {
    return (mask.id.empty() || binding.id == mask.id) && (mask.path.empty() || binding.path == mask.path) &&
           (mask.group.empty() || std::ranges::count(binding.groups, mask.group) > 0);
}

}  // namespace

// file_ is declared ahead of asset_ and so initialised first, which lets ReadData use it after the
// move.
InputActionCollection::InputActionCollection(World& world, std::string file)
    : file_(std::move(file)),
      asset_(std::make_unique<InputActionAsset>(world.Service<Input>(), world.Service<Assets>().ReadData(file_))) {}

bool InputActionCollection::Contains(const InputAction& action) const {
    // Compares addresses, so an action with the same id in another collection's asset is not
    // contained.
    return FindAction(action.id) == &action;
}

InputAction* InputActionCollection::FindAction(std::string_view nameOrId, bool failIfMissing) const {
    InputAction* action = asset_->FindAction(nameOrId);
    if (!action && failIfMissing) throw FatalError(fmt::format("{}: the action \"{}\" is missing", file_, nameOrId));
    return action;
}

std::vector<const InputBinding*> InputActionCollection::bindings() const {
    std::vector<const InputBinding*> all;
    for (const InputAction& action : *this) {
        for (const InputBinding& binding : action.bindings) all.push_back(&binding);
    }
    return all;
}

// Returns the first match in the asset's order, or index -1 with a null action.
InputActionCollection::FoundBinding InputActionCollection::FindBinding(const BindingMask& mask) const {
    for (InputAction& action : *this) {
        const auto found = std::ranges::find_if(action.bindings, [&](const auto& one) { return Matches(one, mask); });
        if (found != action.bindings.end()) return {static_cast<int>(found - action.bindings.begin()), &action};
    }
    return {};
}

const ControlScheme& InputActionCollection::Scheme(std::string_view name, int& cachedIndex) const {
    const auto& schemes = controlSchemes();
    // The search runs once per scheme, so the order of the schemes must not change afterwards. A
    // failed search throws before the index is stored.
    if (cachedIndex < 0) {
        const auto found = std::ranges::find(schemes, name, &ControlScheme::name);
        if (found == schemes.end()) throw FatalError(fmt::format("{}: the scheme \"{}\" is missing", file_, name));
        cachedIndex = static_cast<int>(found - schemes.begin());
    }
    return schemes[cachedIndex];
}
