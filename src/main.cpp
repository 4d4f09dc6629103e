/*
 * Reads the command line into the settings and options, then builds the application and the game
 * and runs them until the application returns. The options are bound by reference and get their
 * values during parsing, so the game may be built only afterwards. Help and version requests
 * arrive as exceptions and end as successes, while other errors are printed and give a failure
 * code.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <regex>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "scenes/game.h"

namespace {

// Returns a size or throws; there is no fallback size. "1280x720" passes, while "1280 x 720" fails
// the pattern and "100x720" the range.
glm::ivec2 ParseSize(const std::string& text) {
    constexpr int Smallest = 200;
    constexpr int Largest = 8192;
    std::smatch match;
    // At most five digits are let through, so stoi cannot overflow: the largest number is 99999.
    if (std::regex_match(text, match, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        const glm::ivec2 size(std::stoi(match[1]), std::stoi(match[2]));
        // Clamping changes a size that is out of range, so only one within both limits equals its
        // clamped self. 100x720 would become 200x720 and is refused.
        if (size == glm::clamp(size, Smallest, Largest)) return size;
    }
    throw CLI::ValidationError("--size", fmt::format("must be like 1280x720, each from {} to {}", Smallest, Largest));
}

// CLI11 takes an empty text from a check as approval and any other text as the error message.
std::string CheckUrl(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://") ? "" : "must begin with http:// or https://";
}

void DeclareOptions(CLI::App& commandLine, engine::ApplicationSettings& settings, GameOptions& options) {
    const auto addUrl = [&commandLine](const char* name, std::string& url, const char* meaning) {
        commandLine.add_option(name, url, meaning)->type_name("URL")->check(CheckUrl);
    };
    // Holds settings by reference and is called during parsing, so settings must outlive the
    // parse.
    const auto setSize = [&settings](const std::string& text) { settings.size = ParseSize(text); };

    commandLine.set_version_flag("--version", settings.title + " " + settings.version);
    commandLine.add_option("--data-dir", settings.dataFolder, "Where the game saves (default: the XDG data folder)")
        ->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    commandLine.add_flag("--touch", settings.touch, "Behave as a phone");
    addUrl("--server", options.serverUrl, "The game server (default: a local one, inside the game)");
    addUrl("--startup-probe", options.startupProbe, "The page that tests the connection at start-up");
    addUrl("--probe", options.probe, "The page that tests it afterwards (default for both: the server's front page)");
    commandLine.add_flag("--developer", options.developer, "Switch on the developer keys and readouts");
}

void Play(const engine::ApplicationSettings& settings, const GameOptions& options) {
    // Locals are destroyed in reverse order: the game goes before the application whose world it
    // uses, and the listener goes last, so it still hears problems from their shutdown.
    const engine::LogListener console(engine::LogProblemsToConsole());
    engine::Application application(settings);
    const Game game(application.GetWorld(), options);
    application.Run();
}

}  // namespace

// The outer handler catches what even the setting up of the command line may throw.
int main(int argc, char** argv) try {
    engine::ApplicationSettings settings{.title = "Holeshot", .version = HOLESHOT_VERSION};
    GameOptions options;
    CLI::App commandLine("Holeshot, a drag-racing game.", "holeshot");
    try {
        DeclareOptions(commandLine, settings, options);
        commandLine.parse(argc, argv);
        Play(settings, options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "holeshot: {}\n", error.what());
        return EXIT_FAILURE;
    }
} catch (...) {
    std::fputs("holeshot: could not start\n", stderr);
    return EXIT_FAILURE;
}
