/*
 * Runs the game server as a command-line program until SIGINT or SIGTERM arrives. The options and
 * the config file fill the settings, which pass to a function that owns the server for its whole
 * life. A failure on the way ends with a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "server/game_server.h"

namespace {

void Complain(const std::string& problem) {
    fmt::print(stderr, "holeshot-server: {}\n", problem);
}

void ServeUntilSignalled(server::ServerSettings settings) {
    // Blocked before the server's threads start, so that they inherit the mask and only this thread is told.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::GameServer gameServer(std::move(settings));
    fmt::print("Serving on {}\n", gameServer.Url());
    // Output to a pipe is buffered, so a program waiting for the address might otherwise not see
    // it while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Takes the blocked signal without its default action, which would end the process; the
    // function then returns and the server's destructor runs.
    sigwait(&signals, &received);
}

}  // namespace

// The outer handler catches what even the setting up of the command line may throw.
int main(int argc, char** argv) try {
    server::ServerSettings settings{.reportError = Complain};
    // Set at build time and used when --config is absent.
    std::filesystem::path configFile = HOLESHOT_SERVER_CONFIG;

    CLI::App options("The Holeshot game server, on loopback. Play against it with: holeshot --server URL");
    options.add_option("--port", settings.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    options.add_option("--data-dir", settings.dataDir, "The folder of the records")->required()->type_name("DIR");
    options.add_option("--config", configFile, "Promo codes, bans, region and minimum version")->type_name("FILE");

    try {
        options.parse(argc, argv);
        settings.config = server::ServerConfig::Load(configFile);
        ServeUntilSignalled(std::move(settings));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception that also derives from std::exception, so this handler must
        // come before the general one, which would report it as a failure.
        return options.exit(help);
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
} catch (...) {
    std::fputs("holeshot-server: could not start\n", stderr);
    return EXIT_FAILURE;
}
