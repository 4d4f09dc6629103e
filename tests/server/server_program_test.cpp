/*
 * Runs the built server program as a child process and checks what only the whole program can
 * show: surviving a kill, the promo codes it comes with, and its output and exit code when it
 * cannot start.
 */
#include <csignal>
#include <optional>
#include <vector>

#include "server_fixture.h"
#include "support/child_process.h"

namespace server {
namespace {

using testing::HasSubstr;

class ServerProgramTest : public ServerFixture {
protected:
    // Waits for the line that names the port, or for the program's end.
    void Start(std::vector<std::string> arguments = {}) {
        // Port 0 lets the system choose a free port, which is then read from the number after the
        // last colon of the output.
        arguments.insert(arguments.begin(), {BuiltProgram("holeshot-server"), "--port", "0", "--data-dir", folder});
        program.emplace(arguments);
        if (!program->WaitUntil([&] { return program->Output().ends_with('\n'); })) return;
        const std::string line = program->Output();
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }

    std::optional<ChildProcess> program;
};

TEST_F(ServerProgramTest, KeepsWhatItAcknowledgedWhenKilled) {
    Start();
    ASSERT_EQ(Post("/api/api.php", Upload("me")).status, 200);
    // SIGKILL leaves the program no chance to save anything, so an upload must already be stored
    // when it is acknowledged.
    program->Stop(SIGKILL);

    Start();
    EXPECT_EQ(Download("me").json["user_data"]["cars"], Upload("me").at("cars"));
    EXPECT_EQ(program->Stop(SIGTERM).exitCode, 0);
}

TEST_F(ServerProgramTest, KnowsTheShippedPromoCodes) {
    Start();
    for (const char* code : {"HOLESHOT", "GREENLIGHT"})
        EXPECT_EQ(Post("/api/reedem.php", {{"promoCode", code}}).json["status"], "success") << code;
}

TEST_F(ServerProgramTest, SaysWhyItCannotStart) {
    Start({"--config", folder / "absent.json"});
    ASSERT_THAT(program->ErrorOutput(), HasSubstr("absent.json"));
    EXPECT_EQ(program->Wait().exitCode, 1);

    WriteFile("records.db", std::string(5000, 'x'));
    Start();
    ASSERT_THAT(program->ErrorOutput(), HasSubstr("records.db"));
    EXPECT_EQ(program->Wait().exitCode, 1);
}

}  // namespace
}  // namespace server
