/*
 * Checks the preferences database by opening the same file again, through a second object or a
 * whole app, so that the answers come from disk and not from the writer's memory. Saves are made
 * to fail by a file size limit, by killing the process and by a lock held elsewhere. Damaged files
 * must be moved aside under a numbered name, while a busy one must stay where it is.
 */
#include "engine/storage/preferences.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/core/error.h"
#include "engine/platform/device.h"
#include "full_disk.h"
#include "support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    // Points the app at the test's folder, so it uses the same database as the preferences opened
    // directly on the file.
    ApplicationSettings Settings() const {
        ApplicationSettings settings = TestSettings();
        settings.dataFolder = folder.Path();
        return settings;
    }

    // Declared before the file path, which is built from it.
    TempFolder folder;
    fs::path file = fs::path(folder.Path()) / "preferences.db";
};

TEST_F(PreferencesTest, KeepsWhatWasSavedAndNothingElse) {
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 30 characters, the zero and two bytes for the last letter make 33.
    const std::string awkward("'); DROP TABLE preferences; --\0Ж", 33);
    Preferences preferences(file);
    preferences.SetInt("int", -7);
    preferences.SetFloat("float", 250.1f);
    preferences.SetString("digits", "12");
    preferences.SetString("awkward", awkward);
    preferences.SetString("empty", "");
    preferences.SetInt("deleted", 1);
    preferences.Save();
    // The key is already on disk, so the second save has to remove it there.
    preferences.DeleteKey("deleted");
    preferences.Save();
    preferences.SetInt("unsaved", 1);

    const Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("int"), -7);
    EXPECT_EQ(reopened.GetFloat("float"), 250.1f);
    EXPECT_EQ(reopened.GetString("digits"), "12");
    EXPECT_EQ(reopened.GetString("awkward"), awkward);
    EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened.GetInt("digits", 3), 3) << "another type reads as the fallback";
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));
    EXPECT_TRUE(preferences.HasKey("unsaved"));
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheLastGoodStateAndIsTriedAgain) {
    Preferences preferences(file);
    preferences.SetInt("a", 1);
    preferences.Save();
    preferences.SetInt("a", 2);
    preferences.SetString("b", std::string(200'000, 'x'));

    const LogCapture log;
    // The temporary limit lasts to the end of the full expression, so it covers the save and is
    // lifted before the next statement.
    const bool saved = (FullDisk(rlim_t{64} * 1024), preferences.Save());
    EXPECT_FALSE(saved);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("preferences.db")));
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);

    // Nothing is set again: the failed save must have kept its changes pending.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(file).GetInt("a"), 2);
}

TEST_F(PreferencesTest, ASaveIsAllOrNothingWhenTheGameIsKilled) {
    // The letter follows from the count, 1 giving 'b' and 26 giving 'a', so a count and a ballast
    // from different saves do not match.
    const auto ballast = [](int count) { return std::string(100'000, static_cast<char>('a' + count % 26)); };
    for (int round = 0; round < 10; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child stays in this loop until it is killed or calls _exit, so it does not run the
        // fixture's cleanup on the shared folder.
        if (game == 0) {
            Preferences preferences(file);
            for (int count = 1;; ++count) {
                preferences.SetInt("count", count);
                preferences.SetString("ballast", ballast(count));
                if (!preferences.Save() || write(saved[1], ".", 1) != 1) _exit(1);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read return 0
        // instead of blocking.
        close(saved[1]);
        char mark = 0;
        // One mark means one finished save, so the file must hold a count of at least 1 whenever
        // the kill comes.
        EXPECT_EQ(read(saved[0], &mark, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(300 * round));  // a different moment of a save each time
        kill(game, SIGKILL);
        // Waits until the killed process is really gone before the file is opened again.
        waitpid(game, nullptr, 0);
        close(saved[0]);

        const Preferences survivor(file);
        ASSERT_GE(survivor.GetInt("count"), 1);
        ASSERT_TRUE(survivor.GetString("ballast") == ballast(survivor.GetInt("count")));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheDeviceIdKept) {
    // In turn: no database at all, one cut short, one with 4096 bytes overwritten, and a readable
    // one that lacks a column.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(file) << std::string(3000, 'x'); },
        [&] { fs::resize_file(file, 6000); },
        [&] { (std::fstream(file).seekp(4096) << std::string(4096, '\x7f')).flush(); },
        [&] { SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec("ALTER TABLE preferences DROP value"); },
    };
    const std::string id = TestApp(Settings()).Service<Device>().UniqueId();
    int number = 0;
    for (const auto& damage : damages) {
        // Files set aside earlier stay in the folder, so the number goes up with each round.
        const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
        SCOPED_TRACE(aside);
        {
            Preferences before(file);
            before.SetInt("old", 1);
            ASSERT_TRUE(before.Save());
        }
        damage();
        // Measured after the damage, to show that the file set aside is the damaged one at its
        // full length.
        const auto size = fs::file_size(file);

        TestApp app(Settings());
        EXPECT_THAT(app.log.Errors(), ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(fs::file_size(aside), size);
        EXPECT_FALSE(app.Service<Preferences>().HasKey("old"));
        EXPECT_EQ(app.Service<Device>().UniqueId(), id);
    }
}

TEST_F(PreferencesTest, AFileThatIsOnlyBusyIsNotTakenForDamaged) {
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Keeps the database locked until the end of the test, so opening it must fail and leave the
    // file in place.
    other.exec("BEGIN EXCLUSIVE");

    EXPECT_THAT([&] { Preferences{file}; }, testing::ThrowsMessage<FatalError>(HasSubstr("preferences.db")));
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(PreferencesTest, WhatComponentsWriteAtPauseAndQuitIsSaved) {
    struct Writer : Component {
        // Only sets the value; saving it after the hook is left to the app.
        void OnApplicationPause(bool) override { Service<Preferences>().SetInt("paused", 1); }
        void OnApplicationQuit() override { Service<Preferences>().SetInt("quit", 1); }
    };
    TestApp app(Settings());
    app.Scene().AddChild("Writer").Add<Writer>();

    app.App().SetPaused(true);
    EXPECT_TRUE(Preferences(file).HasKey("paused"));
    app.App().Quit();
    EXPECT_TRUE(Preferences(file).HasKey("quit"));
}

}  // namespace
}  // namespace engine
