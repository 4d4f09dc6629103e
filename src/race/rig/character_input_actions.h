/*
 * Ties the walking controls of one input asset to whatever object implements the receiver
 * interface. Building a collection loads the asset first and then its map, whose fields look up
 * their actions by name and pair each with the method that hears it.
 */
#pragma once

#include "race/rig/input_action_map.h"

class ICharacterInputActions {
public:
    virtual ~ICharacterInputActions() = default;

    virtual void OnView(const engine::ActionContext&) = 0;
    virtual void OnMove(const engine::ActionContext&) = 0;
    virtual void OnEnterExit(const engine::ActionContext&) = 0;
};

class CharacterActionMap : public InputActionMap<ICharacterInputActions> {
public:
    using InputActionMap::InputActionMap;

    // A name the asset lacks throws a FatalError here, while the collection is being built.
    engine::InputAction& View = Declare("View", &IInputActions::OnView);
    engine::InputAction& Move = Declare("Move", &IInputActions::OnMove);
    engine::InputAction& EnterExit = Declare("EnterExit", &IInputActions::OnEnterExit);
};

// Walking controls for a character on foot.
class CharacterInputActions : public InputActionCollection {
public:
    explicit CharacterInputActions(engine::World& world)
        : InputActionCollection(world, "data/input/character_input.json") {}

    CharacterActionMap Input{*this};
};
