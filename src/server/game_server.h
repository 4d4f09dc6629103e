#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/server_config.h"

namespace server {

// The two functions are called on the server's threads, one call at a time.
struct ServerSettings {
    std::filesystem::path dataDir;  // holds the records; made when missing
    ServerConfig config;
    int port = 0;  // 0 takes a free one
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    std::function<void(const std::string&)> reportError;  // a request failed through no fault of the client's
};

// The game server, on loopback. It answers on its own threads from construction to destruction.
class GameServer {
public:
    // Throws std::runtime_error, in one line, when the records cannot be opened or the port is taken.
    explicit GameServer(ServerSettings settings);
    // Finishes the requests it has accepted.
    ~GameServer();

    int Port() const;
    // "http://127.0.0.1:<port>": the front page, and the start of every endpoint's address.
    std::string Url() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
