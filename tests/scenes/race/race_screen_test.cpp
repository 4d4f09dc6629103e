#include <fmt/core.h>
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// What a player on a phone reads or touches at the start of the tutorial, which shows every hint.
constexpr const char* Parts[] = {
    "Progress",       "Clock",       "Race.Hint.Start", "Race.Hint.Shift",     "Race.Hint.Nitrous", "OpenPanel",
    "ClosePanel",     "Tray",        "SchemeName",      "Tray/camera",         "Tray/controls",     "Tray/lights",
    "Tray/turn_left", "Tray/hazard", "Tray/turn_right", "TouchControls/Gears", "PrevGear",          "NitrousPanel",
    "Dashboard/Dial",
};

// Each pair of parts that cover one another, apart from a part and what it holds.
std::vector<std::string> Overlaps(TestGame& game) {
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());
    std::vector<const Widget*> shown;
    for (const char* name : Parts) {
        if (const Widget* widget = game.FindWidget(name)) shown.push_back(widget);
    }
    std::vector<std::string> overlaps;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const SceneObject& a = shown[i]->Object();
            const SceneObject& b = shown[j]->Object();
            if (a.IsWithin(b) || b.IsWithin(a)) continue;
            if (shown[i]->ScreenRect().Intersection(shown[j]->ScreenRect()).IsEmpty()) continue;
            overlaps.push_back(fmt::format("{} covers {}", a.name, b.name));
        }
    }
    return overlaps;
}

TEST(RaceScreen, NothingOverlapsOnAnyScreenInEitherLanguageWithTheTrayOpenOrClosed) {
    for (const char* language : {"en", "ru"}) {
        for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {1600, 720}, {1024, 768}}) {
            TestGame game({.language = language, .size = size, .touch = true});
            game.OpenTutorial();
            game.Step();
            const std::string screen = fmt::format("{} {}x{}", language, size.x, size.y);
            ASSERT_TRUE(game.IsShown("Race.Hint.Nitrous")) << screen;

            for (const bool open : {false, true}) {
                if (open) {
                    game.Tap("OpenPanel");
                    game.Advance(0.5f);
                    const Rect onScreen{Vec2(0), Vec2(size)};
                    ASSERT_TRUE(onScreen.Encloses(game.GetWidget("Tray").ScreenRect())) << screen;
                }
                // The hints word themselves for the device touched last: the screen, a keyboard or a gamepad.
                const std::pair<const char*, std::function<void()>> devices[] = {
                    {"touch", [&] { game.TapAt(Vec2(size) * 0.5f); }},
                    {"keyboard", [&] { game.Press(Key::Home); }},
                    {"gamepad",
                     [&] {
                         game.Send(GamepadEvent{0, GamepadControl::DpadUp, 1});
                         game.Send(GamepadEvent{0, GamepadControl::DpadUp, 0});
                     }},
                };
                std::set<std::string> wordings;
                for (const auto& [device, use] : devices) {
                    use();
                    wordings.insert(game.TextOf("Race.Hint.Shift"));
                    EXPECT_THAT(Overlaps(game), IsEmpty()) << screen << (open ? ", open, " : ", closed, ") << device;
                }
                EXPECT_EQ(wordings.size(), 3u) << screen;
            }
        }
    }
}

}  // namespace
