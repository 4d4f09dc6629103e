// The real game in a real window: an X server, the game's own window, and keys and clicks sent as a player's would be.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/game_process.h"

using namespace std::chrono_literals;

namespace {

bool IsOnPath(const std::string& program) {
    return ChildProcess({"sh", "-c", "command -v " + program}).Wait().exitCode == 0;
}

// A virtual screen of exactly the window's size, so that the window fills it at the origin with no window manager.
class Screen {
public:
    Screen() : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}) {
        if (server_.WaitUntil([&] { return server_.Output().find('\n') != std::string::npos; }))
            display_ = ":" + server_.Output().substr(0, server_.Output().find('\n'));
    }

    const std::string& Display() const { return display_; }

    void Run(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), "xdotool");
        ChildProcess(std::move(arguments), {{"DISPLAY", display_}}).Wait();
    }
    void Press(const std::string& key) const { Run({"key", key}); }
    void Hold(const std::string& key) const { Run({"keydown", key}); }
    void Release(const std::string& key) const { Run({"keyup", key}); }
    void Click(int x, int y) const {
        Run({"mousemove", std::to_string(x), std::to_string(y)});
        Run({"click", "1"});
    }

private:
    ChildProcess server_;
    std::string display_;
};

// Shifts up whenever it is asked to, which is about when the needle is high, and holds the nitrous from third gear on.
bool DriveToTheLine(GameProcess& game, const Screen& screen) {
    screen.Run({"mousemove", "640", "360"});  // with no window manager the keyboard follows the pointer
    bool nitrous = false;
    for (int press = 0; press < 200; ++press) {
        const std::string log = game.Log();
        if (log.find("Finish line crossed by Player") != std::string::npos) break;
        if (!nitrous && log.find("Третья передача активирована") != std::string::npos) {
            screen.Hold("alt");
            nitrous = true;
        }
        screen.Press("shift");
        std::this_thread::sleep_for(900ms);
    }
    if (nitrous) screen.Release("alt");
    return game.Log().find("Finish line crossed by Player") != std::string::npos;
}

nlohmann::json Stored(const std::string& dataFolder, const std::string& key) {
    SQLite::Database save(dataFolder + "/preferences.db", SQLite::OPEN_READONLY);
    SQLite::Statement query(save, "SELECT value FROM preferences WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? nlohmann::json::parse(query.getColumn(0).getString()) : nlohmann::json();
}

}  // namespace

TEST(FirstPlay, TheTutorialLeadsToTheGarageAndTheProgressIsThereNextTime) {
    if (!IsOnPath("Xvfb") || !IsOnPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    const Screen screen;
    ASSERT_FALSE(screen.Display().empty()) << "the X server did not start";
    const TempFolder save;
    const Environment window{{"DISPLAY", screen.Display()}};

    {
        GameProcess game(save.Path(), {"--size", "1280x720"}, window);
        ASSERT_TRUE(game.WaitForLog("Showing the scene Drag_Desert")) << game.Log();
        ASSERT_TRUE(DriveToTheLine(game, screen)) << game.Log();

        // The result window counts up the rewards before its button takes the player on.
        ASSERT_TRUE(game.WaitUntil([&] {
            screen.Click(828, 650);  // "To the garage"
            std::this_thread::sleep_for(1s);
            return game.Log().find("Opened the scene Garage") != std::string::npos;
        })) << game.Log();
        ASSERT_TRUE(game.WaitForLog("Showing the scene Garage"));
        EXPECT_EQ(game.Stop(SIGTERM).exitCode, 0);
        EXPECT_EQ(game.Log().find("[error]"), std::string::npos) << game.Log();
    }
    const int credits = Stored(save.Path(), "Inventory").value("Credits", 0);
    EXPECT_GT(credits, 0);

    GameProcess again(save.Path(), {"--size", "1280x720"}, window);
    ASSERT_TRUE(again.WaitForLog("Opened the scene Garage")) << again.Log();
    EXPECT_EQ(again.Log().find("Drag_Desert"), std::string::npos) << "the tutorial came again";
    EXPECT_EQ(again.Stop(SIGTERM).exitCode, 0) << again.ErrorOutput();
    EXPECT_EQ(again.Log().find("[error]"), std::string::npos) << again.Log();
    EXPECT_EQ(Stored(save.Path(), "Inventory").value("Credits", 0), credits);
}
