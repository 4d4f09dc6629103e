/*
 * Runs the application with a real SDL window on SDL's offscreen driver and feeds it through SDL
 * itself, by queued events, a signal, the clipboard and a virtual gamepad. The fixture sets the
 * environment, starts the app and runs a frame; its helpers queue one event and run one more
 * frame, so a test can read the resulting input state straight away. Life-cycle calls are gathered
 * by a component in the scene.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/core/error.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

using namespace engine;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

ApplicationSettings WindowSettings() {
    ApplicationSettings settings = OffscreenSettings({200, 100});
    settings.display = Display::Window;
    return settings;
}

struct LifeLog : Component {
    void OnApplicationPause(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { lines.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { lines.push_back("quit"); }

    std::vector<std::string> lines;
};

// The player's window, on a display that needs no server.
struct RealWindow : testing::Test {
    RealWindow() { app.Step(); }

    void Push(SDL_Event event) {
        SDL_PushEvent(&event);
        app.Step();
    }

    // The key symbol stays zero, so the game can recognise the key by its scancode alone, which
    // stands for a place on the keyboard whatever the layout.
    void PushKey(SDL_EventType type, SDL_Scancode code, SDL_Keymod modifiers = KMOD_NONE) {
        Push({.key = {.type = type, .keysym = {.scancode = code, .mod = static_cast<Uint16>(modifiers)}}});
    }

    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left.
    void PushFinger(SDL_EventType type, SDL_FingerID finger, float x, float y) {
        Push({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y}});
    }

    // Members are initialised in this order, so the variables are in place before the app below
    // starts SDL and the sound library.
    ScopedEnvironment driver{"SDL_VIDEODRIVER", "offscreen"};
    ScopedEnvironment sound{"ALSOFT_DRIVERS", "null"};
    // SDL drops gamepad input while no window of the program has the focus, unless this hint is
    // set.
    ScopedEnvironment unfocusedGamepads{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"};
    TestApp app{WindowSettings()};
    Input& input = app.Service<Input>();
};

}  // namespace

TEST(Window, NoDisplayIsOneClearLine) {
    const ScopedEnvironment driver("SDL_VIDEODRIVER", "");
    const ScopedEnvironment x11("DISPLAY", "");
    // A name without a server is needed here: with the variable unset, a Wayland client would try
    // the default socket.
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", "none");
    EXPECT_THAT([] { TestApp app(WindowSettings()); }, ThrowsMessage<FatalError>(HasSubstr("no display")));
}

TEST_F(RealWindow, MinimisingPausesAndSigtermQuits) {
    const auto& life = app.Scene().Add<LifeLog>();
    for (const Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                               SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    // The signal has to be caught, or it would end the test program here. Run() then returns by
    // itself, with "quit" as the last call and no further blur or pause.
    std::raise(SIGTERM);
    app.App().Run();
    EXPECT_THAT(life.lines, ElementsAre("blur", "pause", "resume", "focus", "quit"));
}

TEST_F(RealWindow, KeysArriveByTheirPlaceAndCtrlVPastes) {
    // SDL numbers keypad 1 to 9 first and puts 0 after 9, so both ends of the row are tried.
    const std::pair<SDL_Scancode, Key> cases[] = {{SDL_SCANCODE_Z, Key::Z},
                                                  {SDL_SCANCODE_KP_0, Key::Numpad0},
                                                  {SDL_SCANCODE_KP_9, Key::Numpad9},
                                                  {SDL_SCANCODE_LSHIFT, Key::LeftShift}};
    for (const auto& [code, key] : cases) {
        PushKey(SDL_KEYDOWN, code);
        EXPECT_TRUE(input.WasPressed(key)) << code;
        PushKey(SDL_KEYUP, code);
        EXPECT_FALSE(input.IsHeld(key)) << code;
    }

    input.textInputEnabled = true;
    SDL_SetClipboardText("Гонщик");
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_V, KMOD_LCTRL);
    // The pasted text comes as the frame's last event; std::get would throw if that were a key
    // event instead.
    EXPECT_EQ(std::get<TextEvent>(input.Events().back()).text, "Гонщик");
}

TEST_F(RealWindow, TheMouseAndEachFingerArriveInPixelsFromTheBottomLeft) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 0}});
    // The window is 200 by 100. The pointer counts as the middle of its pixel, and y is turned
    // over: 10 + 0.5 and 100 - 0.5.
    EXPECT_EQ(input.GetMouse()->position, Vec2(10.5f, 99.5f));

    PushFinger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 7002, 1, 0);
    // 0.25 * 200 = 50 and (1 - 0.75) * 100 = 25.
    EXPECT_EQ(input.Touches().at(0).position, Vec2(50, 25));
    PushFinger(SDL_FINGERUP, 7001, 0.25f, 0.75f);
    PushFinger(SDL_FINGERDOWN, 7003, 0, 0);
    // SDL's finger numbers are replaced by small ids. The third finger takes over id 0, freed by
    // the first, but is listed after the second because it came later.
    EXPECT_THAT(input.Touches(), ElementsAre(Field(&Touch::id, 1), Field(&Touch::id, 0)));
}

TEST_F(RealWindow, AGamepadWorksFromPluggingInToPullingOut) {
    // Gamepads plugged into the machine count too, so the test compares with this number instead
    // of zero.
    const size_t before = input.Gamepads().size();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    app.Step(2);
    ASSERT_EQ(input.Gamepads().size(), before + 1);

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(input.Gamepads().back().id);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis grows downward, so its minimum is the stick pushed fully up, which the
    // game reads as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    app.Step();
    EXPECT_EQ(input.Gamepads().back()[GamepadControl::ButtonSouth], 1);
    EXPECT_EQ(input.Gamepads().back()[GamepadControl::RightStickY], 1);

    SDL_JoystickDetachVirtual(device);
    app.Step();
    EXPECT_EQ(input.Gamepads().size(), before);
}
