/*
 * Checks input actions from raw device events to the callbacks that game code hears. A small JSON
 * definition binds three actions to keys, gamepad, mouse and touch; Rig turns their callbacks into
 * text, and each test compares that text frame by frame. Events sent to Input take effect in
 * BeginFrame, so the events given to one Frame call are handled together, in order.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/data_node.h"
#include "engine/input/input_action_asset.h"
#include "support/test_app.h"

using namespace engine;

namespace {

// Fire can be triggered from two devices, Steer joins two keys into one axis, and Look scales
// mouse and touch movement differently, so the number heard tells which binding was used.
constexpr const char* Definition = R"json({
  "map": {"name": "Input", "id": "map", "actions": [
    {"name": "Fire", "id": "a", "type": "Button", "bindings": [
      {"id": "a1", "path": "<Keyboard>/alt", "groups": ["Keyboard"]},
      {"id": "a2", "path": "<Gamepad>/buttonSouth", "groups": ["Gamepad"]},
      {"id": "a3", "path": ""}]},
    {"name": "Steer", "id": "b", "type": "Value", "bindings": [
      {"id": "b1", "path": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d"}}]},
    {"name": "Look", "id": "c", "type": "Value", "bindings": [
      {"id": "c1", "path": "<Mouse>/delta", "processors": "ScaleVector2(x=0.2,y=0.2)"},
      {"id": "c2", "path": "<Touchscreen>/delta", "processors": "ScaleVector2(x=0.5,y=0.5)"}]}]},
  "controlSchemes": []})json";

// Order matters among the members: the asset is built from input, so input is declared first and
// destroyed after it. Being Tracked, the rig can itself own the subscriptions to the actions.
struct Rig : Tracked {
    explicit Rig(bool phone = false) : input(phone) {
        for (InputAction& action : *asset) {
            const auto note = [this, name = action.name](const ActionContext& context) {
                heard += context.phase == ActionPhase::Canceled ? fmt::format("{} off; ", name)
                                                                : fmt::format("{} {}; ", name, context.value.x);
            };
            action.performed.Subscribe(this, note);
            action.canceled.Subscribe(this, note);
        }
        // Comes after the subscriptions, so that nothing the actions say is missed.
        asset->Enable();
    }

    // What the actions said in one frame with these events.
    std::string Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Send(event);
        input.BeginFrame();
        // Returns the text and empties it, so the next call reports just what was said since this
        // one.
        return std::exchange(heard, "");
    }

    Input input;
    std::unique_ptr<InputActionAsset> asset =
        std::make_unique<InputActionAsset>(input, DataNode::Parse(Definition, ""));
    std::string heard;
};

}  // namespace

TEST(InputActions, ATapWithinOneFrameCountsAndKeyRepeatDoesNot) {
    Rig rig;
    // Both changes fall within one frame; comparing only the state at the start and end of the
    // frame would miss the tap.
    EXPECT_EQ(rig.Frame({KeyEvent{Key::RightAlt, true}, KeyEvent{Key::RightAlt, false}}), "Fire 1; Fire off; ");
    EXPECT_EQ(rig.Frame({KeyEvent{Key::A, true}, KeyEvent{Key::A, true}}), "Steer -1; ");
    // With A still held, pressing D brings the axis to 0, which cancels Steer; releasing A then
    // leaves 1.
    EXPECT_EQ(rig.Frame({KeyEvent{Key::D, true}, KeyEvent{Key::A, false}}), "Steer off; Steer 1; ");
}

TEST(InputActions, OnlyValuesNoticeWhatWasHeldBeforeTheyWereEnabled) {
    Rig rig;
    rig.Frame({KeyEvent{Key::LeftAlt, true}, KeyEvent{Key::D, true}});
    rig.asset->Disable();
    rig.asset->Enable();
    // Disabling cancels both actions, and that text is still waiting in heard. After enabling, the
    // held D moves Steer again, while Fire needs a fresh press.
    EXPECT_EQ(rig.Frame({}), "Fire off; Steer off; Steer 1; ");
}

TEST(InputActions, GamepadsComeAndGoAndCanBePairedOrMaskedOut) {
    Rig rig;
    const auto press = [](int gamepad) { return GamepadEvent{gamepad, GamepadControl::ButtonSouth, 1}; };
    EXPECT_EQ(rig.Frame({GamepadConnectionEvent{3, true}, press(3)}), "Fire 1; ");
    EXPECT_EQ(rig.Frame({GamepadConnectionEvent{3, false}}), "Fire off; ");

    // Restricts the asset to gamepad 5, which shuts out both gamepad 4 and the keyboard.
    rig.asset->devices = {{{DeviceKind::Gamepad, 5}}};
    rig.Frame({GamepadConnectionEvent{4, true}, GamepadConnectionEvent{5, true}});
    EXPECT_EQ(rig.Frame({press(4), KeyEvent{Key::LeftAlt, true}}), "");
    EXPECT_EQ(rig.Frame({press(5)}), "Fire 1; ");
    rig.asset->bindingMask = "Keyboard";
    // The button is still held, but its binding no longer passes the mask, so the action is
    // cancelled without any new event.
    EXPECT_EQ(rig.Frame({}), "Fire off; ");
}

TEST(InputActions, TheMouseIsAFingerOnAPhoneAndBothOnADesktop) {
    for (const bool phone : {false, true}) {
        Rig rig(phone);
        rig.Frame({PointerEvent{PointerEvent::Mouse, PointerPhase::Down, {100, 100}}});
        // The pointer moves 10 to the right: the mouse binding scales that by 0.2 to 2, the touch
        // binding by 0.5 to 5.
        EXPECT_EQ(rig.Frame({PointerEvent{PointerEvent::Mouse, PointerPhase::Move, {110, 100}}}),
                  phone ? "Look 5; " : "Look 2; ");
        EXPECT_EQ(rig.input.Touches().size(), 1);
        EXPECT_EQ(rig.input.GetMouse() == nullptr, phone);
        // A delta belongs to its frame, so with no movement in the next one Look is cancelled.
        EXPECT_EQ(rig.Frame({}), "Look off; ");
    }
}

TEST(InputActions, AHandlerMayDestroyTheAsset) {
    Rig rig;
    rig.asset->FindAction("Fire")->started.Subscribe(&rig, [&](const ActionContext&) { rig.asset.reset(); });
    // Nothing may follow the destruction: neither the rest of Fire nor Steer, whose key went down
    // in the same frame.
    EXPECT_EQ(rig.Frame({KeyEvent{Key::LeftAlt, true}, KeyEvent{Key::D, true}}), "");
}
