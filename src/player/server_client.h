#pragma once

#include <string>
#include <string_view>

#include "engine/net/http_client.h"

// Paths on the game server.
namespace endpoints {
inline constexpr char UserData[] = "/api/api.php";
inline constexpr char Stats[] = "/api/stats.php";
inline constexpr char Nickname[] = "/api/nickname.php";
inline constexpr char Redeem[] = "/api/reedem.php";
inline constexpr char Leaderboard[] = "/api/leaderboard.php";
inline constexpr char LeaderboardPosition[] = "/api/leaderboard_pos.php";
inline constexpr char Time[] = "/api/get-time.php";
}  // namespace endpoints

struct ServerAddresses {
    std::string host;          // "https://example.com"
    std::string startupProbe;  // a page that is always there, for the start-up loader
    std::string probe;         // another, for the profile upload and the connection watcher
};

// Who wants to know whether the device is online.
enum class Prober { Startup, Upload, Watcher };

// A service: the game's side of the game server. An address is one of `endpoints`, or a whole URL in its place.
// No request is retried.
//
//     const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(endpoints::Nickname, "get");
//     if (!response.success) co_return LogError("...: {}", response.error);
//     const auto reply = FlatReply::Parse(response.body);
class ServerClient {
public:
    ServerClient(engine::HttpClient& http, ServerAddresses addresses, std::string userId);

    const std::string& UserId() const { return userId_; }
    std::string Url(std::string_view address) const;

    engine::Task<engine::HttpResponse> Get(std::string_view address) const;
    engine::Task<engine::HttpResponse> Post(std::string_view address, const engine::HttpForm& form) const;
    // The form is "action" (unless empty), "user_id" and then `fields`.
    engine::Task<engine::HttpResponse> PostAsPlayer(std::string_view address, std::string_view action = "") const;
    engine::Task<engine::HttpResponse> PostAsPlayer(std::string_view address, std::string_view action,
                                                    const engine::HttpForm& fields) const;
    // Name the form first: GCC 12 destroys one that is written inside a co_await expression twice.
    void Post(std::string_view, engine::HttpForm&&) const = delete;
    void PostAsPlayer(std::string_view, std::string_view, engine::HttpForm&&) const = delete;

    // True when the prober's page answers within five seconds. With no network it is false at once.
    engine::Task<bool> CheckInternetConnection(Prober prober) const;

private:
    engine::HttpClient& http_;
    ServerAddresses addresses_;
    std::string userId_;
};
