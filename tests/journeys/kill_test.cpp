// The real game, killed with SIGKILL at random moments: at start-up, while it downloads the profile, in a scene.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "support/game_process.h"

namespace {

// CI takes a short run; HOLESHOT_KILL_ROUNDS asks for a long one.
int RoundCount() {
    const char* asked = std::getenv("HOLESHOT_KILL_ROUNDS");
    return asked ? std::atoi(asked) : 6;
}

std::string IntegrityOf(const std::string& file) {
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    return database.execAndGet("PRAGMA integrity_check").getString();
}

bool HasDamagedFiles(const std::string& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(Killed, AtAnyMomentTheGameStartsAgainWithAnIntactSaveAndTheSameId) {
    const TempFolder save;
    std::mt19937 random(7);
    std::string deviceId;

    for (int round = 0; round < RoundCount(); ++round) {
        GameProcess game(save.Path(), {"--size", "640x360"});
        // Every other round waits for a scene first, so that some kills come late and some during the start.
        if (round % 2 == 1) {
            ASSERT_TRUE(game.WaitForLog("Opened the scene")) << "round " << round << ": " << game.Log();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 2500)(random)));
        EXPECT_EQ(game.Stop(SIGKILL).signal, SIGKILL) << "round " << round;

        const std::string id = ReadWholeFile(save.Path() + "/device-id");
        if (deviceId.empty()) deviceId = id;
        ASSERT_EQ(id, deviceId) << "round " << round;
        if (std::filesystem::exists(save.Path() + "/preferences.db")) {
            ASSERT_EQ(IntegrityOf(save.Path() + "/preferences.db"), "ok") << "round " << round;
        }
    }

    GameProcess last(save.Path(), {"--size", "640x360"});
    ASSERT_TRUE(last.WaitForLog("Opened the scene Drag_Desert")) << last.Log();
    EXPECT_EQ(last.Stop(SIGTERM).exitCode, 0) << last.ErrorOutput();
    EXPECT_FALSE(HasDamagedFiles(save.Path())) << "a kill damaged a file";
    EXPECT_EQ(ReadWholeFile(save.Path() + "/device-id"), deviceId);
}
