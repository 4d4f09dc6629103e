#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "support/temp_folder.h"

using testing::HasSubstr;

namespace {

struct Outcome {
    std::string output;
    bool succeeded = false;
};

Outcome RunGame(const std::string& arguments) {
    Outcome outcome;
    FILE* pipe = popen(fmt::format("'{}' {} 2>&1", HOLESHOT_PROGRAM, arguments).c_str(), "r");
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(letter);
    outcome.succeeded = pclose(pipe) == 0;
    return outcome;
}

TEST(CommandLine, HelpAndVersionSucceedWithoutStartingTheGame) {
    for (const auto& [option, says] : {std::pair{"--help", "--startup-probe URL"}, {"--version", "Holeshot "}}) {
        const Outcome outcome = RunGame(option);
        EXPECT_TRUE(outcome.succeeded) << option;
        EXPECT_THAT(outcome.output, HasSubstr(says));
    }
}

TEST(CommandLine, WhatCannotWorkGivesOneLineAndAFailure) {
    const TempFolder folder;
    const std::pair<std::string, const char*> cases[] = {
        {"--size 1280", "--size"},
        {"--size 0x0", "--size"},
        {"--server example.com", "--server"},
        {"--fullscreen", "--fullscreen"},
        {fmt::format("--data-dir '{}/below'", folder.Write("file", "")), "data folder"}};
    for (const auto& [arguments, names] : cases) {
        const Outcome outcome = RunGame(arguments);
        EXPECT_FALSE(outcome.succeeded) << arguments;
        EXPECT_THAT(outcome.output, testing::MatchesRegex(fmt::format("holeshot: [^\n]*{}[^\n]*\n", names)));
    }
}

}  // namespace
