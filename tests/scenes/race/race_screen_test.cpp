#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/tween.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// What a player on a phone reads or touches on the grid of the tutorial, which shows every hint. The tray's handle is
// one of two buttons, by whether the tray is open.
const std::vector<std::string> OnTheGrid = {
    "Progress",       "Clock",          "Race.Hint.Start", "Race.Hint.Shift",     "Race.Hint.Nitrous",
    "Tray",           "SchemeName",     "Tray/camera",     "Tray/controls",       "Tray/lights",
    "Tray/turn_left", "Tray/hazard",    "Tray/turn_right", "TouchControls/Gears", "PrevGear",
    "NitrousPanel",   "Dashboard/Dial",
};

// Where the widget reaches at the larger of the scales that its tween runs between, as when the countdown's plate
// pops in.
Rect LargestRect(const Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const auto* tween = widget.Object().Get<TweenAnimation>();
    if (!tween) return rect;
    const float grown = std::max(tween->fromScale, tween->toScale) / widget.Object().LocalScale().x;
    const Vec2 pivot = widget.ToScreen() * Vec2(0);
    return {pivot + (rect.min - pivot) * grown, pivot + (rect.max - pivot) * grown};
}

// Each part that is not shown, and each pair of parts that cover one another, apart from a part and what it holds.
std::vector<std::string> Problems(TestGame& game, const std::vector<std::string>& parts) {
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());
    std::vector<std::string> problems;
    std::vector<const Widget*> shown;
    for (const std::string& name : parts) {
        if (const Widget* widget = game.FindWidget(name)) {
            shown.push_back(widget);
        } else {
            problems.push_back(name + " is missing");
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const SceneObject& a = shown[i]->Object();
            const SceneObject& b = shown[j]->Object();
            if (a.IsWithin(b) || b.IsWithin(a)) continue;
            if (LargestRect(*shown[i]).Intersection(LargestRect(*shown[j])).IsEmpty()) continue;
            problems.push_back(fmt::format("{} covers {}", a.name, b.name));
        }
    }
    return problems;
}

TEST(RaceScreen, NothingOverlapsOnAnyScreenInEitherLanguageWithTheTrayOpenOrClosed) {
    for (const char* language : {"en", "ru"}) {
        for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {1600, 720}, {1024, 768}}) {
            for (const bool open : {false, true}) {
                TestGame game({.language = language, .size = size, .touch = true});
                game.OpenTutorial();
                game.Step();
                const std::string screen =
                    fmt::format("{} {}x{}, {}", language, size.x, size.y, open ? "open" : "closed");
                std::vector<std::string> parts = OnTheGrid;
                parts.emplace_back(open ? "ClosePanel" : "OpenPanel");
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
                const auto expectNoProblemsInAnyWording = [&](const char* moment) {
                    std::set<std::string> wordings;
                    for (const auto& [device, use] : devices) {
                        use();
                        wordings.insert(game.TextOf("Race.Hint.Shift"));
                        EXPECT_THAT(Problems(game, parts), IsEmpty()) << screen << ", " << moment << ", " << device;
                    }
                    EXPECT_EQ(wordings.size(), 3u) << screen << ", " << moment;
                };

                expectNoProblemsInAnyWording("on the grid");
                // First gear starts the countdown while the start hint is still fading out.
                game.Tap("NextGear");
                ASSERT_EQ(game.TextOf("MainText"), "3") << screen;
                parts.emplace_back("MainText");
                expectNoProblemsInAnyWording("counting down");
            }
        }
    }
}

}  // namespace
