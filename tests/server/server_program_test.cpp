#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>
#include <vector>

#include "server_fixture.h"

namespace server {
namespace {

using testing::HasSubstr;

class ServerProgramTest : public ServerFixture {
protected:
    ~ServerProgramTest() override {
        if (process != 0) Stop(SIGKILL);
    }

    // Returns the first line the program prints, and takes the port from it.
    std::string Start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), {HOLESHOT_SERVER_PROGRAM, "--port", "0", "--data-dir", folder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int output[2];
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        EXPECT_EQ(posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        std::string line;
        for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        port = std::atoi(line.substr(line.rfind(':') + 1).c_str());
        return line;
    }

    // The exit code, or -1 when killed. Signal 0 only waits.
    int Stop(int signal) {
        if (process == 0) return -1;
        int status = 0;
        kill(process, signal);
        waitpid(std::exchange(process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    pid_t process = 0;
};

TEST_F(ServerProgramTest, KeepsWhatItAcknowledgedWhenKilled) {
    Start();
    ASSERT_EQ(Post("/api/api.php", Upload("me")).status, 200);
    Stop(SIGKILL);

    Start();
    EXPECT_EQ(Download("me").json["user_data"]["cars"], Upload("me").at("cars"));
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(ServerProgramTest, KnowsTheShippedPromoCodes) {
    Start();
    for (const char* code : {"HOLESHOT", "GREENLIGHT"})
        EXPECT_EQ(Post("/api/reedem.php", {{"promoCode", code}}).json["status"], "success") << code;
}

TEST_F(ServerProgramTest, SaysWhyItCannotStart) {
    ASSERT_THAT(Start({"--config", folder / "absent.json"}), HasSubstr("absent.json"));
    EXPECT_EQ(Stop(0), 1);

    WriteFile("records.db", std::string(5000, 'x'));
    ASSERT_THAT(Start(), HasSubstr("records.db"));
    EXPECT_EQ(Stop(0), 1);
}

}  // namespace
}  // namespace server
