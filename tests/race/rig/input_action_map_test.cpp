/*
 * Checks the input action maps by themselves, without a car or a rig. Key events go through a
 * TestApp to the enabled maps, and the tests watch which subscribers or receivers hear them.
 * Lookups by name, path and group are tested on a map that is not enabled.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/error.h"
#include "race/rig/car_input_actions.h"
#include "race/rig/character_input_actions.h"
#include "support/test_app.h"

using namespace engine;

namespace {

// Keeps the last movement and counts the enter/exit notifications, so a test can tell how often it
// was called.
struct Walker : ICharacterInputActions {
    void OnView(const ActionContext&) override {}
    void OnMove(const ActionContext& context) override { move = context.value; }
    void OnEnterExit(const ActionContext&) override { ++notifications; }

    Vec2 move{0};
    int notifications = 0;
};

TEST(InputActionMaps, TheTwoDriversShareTheirActionsAndHearTheirOwnKeys) {
    TestApp app;
    P1Input first(app.World());
    P2Input second(app.World());
    // Compares the names in order, so both maps must list the same actions in the same sequence.
    EXPECT_TRUE(std::ranges::equal(first, second, {}, &InputAction::name, &InputAction::name));
    std::set<std::string> ids;
    for (const auto& bindings : {first.bindings(), second.bindings()}) {
        // insert() reports false for an id already in the set, which makes the ids unique across
        // both maps and not just within one.
        for (const InputBinding* binding : bindings) EXPECT_TRUE(ids.insert(binding->id).second) << binding->id;
    }

    Tracked listener;
    std::string heard;
    first.Input.NextGear.started.Subscribe(&listener, [&](const ActionContext&) { heard += '1'; });
    second.Input.NextGear.started.Subscribe(&listener, [&](const ActionContext&) { heard += '2'; });
    first.Enable();
    second.Input.Enable();
    // Both shift keys belong to the first driver and NumpadPlus to the second, hence 1, 2, 1.
    for (const Key key : {Key::RightShift, Key::NumpadPlus, Key::LeftShift}) app.Press(key);
    EXPECT_EQ(heard, "121");
}

TEST(InputActionMaps, FindActionsBindingsAndSchemes) {
    TestApp app;
    P1Input input(app.World());
    EXPECT_TRUE(input.Contains(input.Input.Boost));
    // The temporary map has an action of the same name, so membership must go by identity.
    EXPECT_FALSE(input.Contains(P1Input(app.World()).Input.Boost));
    EXPECT_EQ(input.FindAction("Fly"), nullptr);
    // The second argument turns a miss from a null result into an exception.
    EXPECT_THROW(input.FindAction("Fly", true), FatalError);

    const auto found = input.FindBinding({.path = "<Gamepad>/rightShoulder"});
    EXPECT_EQ(found.action, &input.Input.NextGear);
    EXPECT_EQ(found.index, 2);
    EXPECT_EQ(input.FindBinding({.path = "<Keyboard>/alt", .group = "Keyboard"}).index, -1);
    EXPECT_EQ(input.GamepadScheme().requiredDevices.size(), 1u);
    EXPECT_EQ(input.KeyboardScheme().requiredDevices.size(), 2u);
}

TEST(InputActionMaps, AReceiverIsRegisteredOnceUntilItIsRemovedOrReplaced) {
    TestApp app;
    CharacterInputActions actions(app.World());
    Walker one, other;
    actions.Enable();
    // Adding the same receiver twice or adding null must have no effect. A double registration
    // would double the count of 3 below.
    for (Walker* receiver : {&one, &one, static_cast<Walker*>(nullptr)}) actions.Input.AddCallbacks(receiver);
    app.Press(Key::F);
    // Only the key down is sent, so the movement is still held when it is read.
    app.Send(KeyEvent{Key::UpArrow, true});
    EXPECT_EQ(one.move, Vec2(0, 1));

    actions.Input.SetCallbacks(&other);
    app.Press(Key::F);
    actions.Input.RemoveCallbacks(&other);
    app.Press(Key::F);
    // One press notifies a receiver three times, so each of the two has heard exactly one of the
    // three presses.
    EXPECT_EQ(one.notifications, 3);
    EXPECT_EQ(other.notifications, 3);
}

}  // namespace
