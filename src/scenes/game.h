#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "server/game_server.h"

namespace engine {
class World;
}

struct GameOptions {
    std::string serverUrl;     // empty: the local server, started inside the process
    std::string startupProbe;  // both empty: the server's front page
    std::string probe;
    bool developer = false;

    // For the local server. Its clock is read on its own threads.
    std::optional<server::ServerConfig> serverConfig;  // none: data/server.json
    std::function<std::chrono::system_clock::time_point()> serverClock = std::chrono::system_clock::now;
};

// Turns an application into Holeshot: checks the catalogue, starts the local server, provides the game's services,
// defines the scenes and asks for the first. Keep it until the application has quit, so that the last uploads arrive.
class Game {
public:
    Game(engine::World& world, const GameOptions& options);

private:
    std::string StartLocalServer(engine::World& world, const GameOptions& options);

    std::optional<server::GameServer> localServer_;
};
