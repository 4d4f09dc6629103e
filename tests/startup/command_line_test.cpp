/*
 * Starts the built program as a child process, once for each option, and checks its exit code and
 * what it prints.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/child_process.h"

using testing::HasSubstr;

namespace {

TEST(CommandLine, HelpAndVersionSucceedWithoutStartingTheGame) {
    for (const auto& [option, says] : {std::pair{"--help", "--startup-probe URL"}, {"--version", "Holeshot "}}) {
        ChildProcess game({BuiltProgram("holeshot"), option});
        EXPECT_EQ(game.Wait().exitCode, 0) << option;
        EXPECT_THAT(game.Output(), HasSubstr(says));
    }
}

TEST(CommandLine, WhatCannotWorkGivesOneLineAndAFailure) {
    // Holds the plain file that the last case uses as a parent folder; nothing can be created
    // below a file.
    const TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {"--size=1280", "--size"},
        {"--size=0x0", "--size"},
        {"--server=example.com", "--server"},
        {"--fullscreen", "--fullscreen"},
        {fmt::format("--data-dir={}/below", folder.Write("file", "")), "data folder"}};
    for (const auto& [option, names] : cases) {
        ChildProcess game({BuiltProgram("holeshot"), option});
        EXPECT_EQ(game.Wait().exitCode, 1) << option;
        // MatchesRegex has to match the whole text, so this admits a single line that starts with
        // the program's name and mentions the culprit.
        EXPECT_THAT(game.ErrorOutput(), testing::MatchesRegex(fmt::format("holeshot: [^\n]*{}[^\n]*\n", names)));
    }
}

}  // namespace
