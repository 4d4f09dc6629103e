#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "server/form.h"
#include "server/records.h"
#include "server/server_config.h"
#include "server/shapes.h"

namespace server {

// The endpoints, apart from HTTP: a form in, a JSON reply out. Bad input throws BadRequest before anything is written.
class Api {
public:
    Api(Records& records, ServerConfig config);

    Json UserData(const Form& form);
    Json Stats(const Form& form);
    Json Nickname(const Form& form);
    Json Redeem(const Form& form);
    Json Leaderboard(const Form& form);
    Json LeaderboardPosition(const Form& form);
    static Json Time(std::chrono::system_clock::time_point now);

private:
    Json GetUserData(const std::string& userId) const;
    Json UpdateUserData(const std::string& userId, const Form& form);
    Json GetStats(const std::string& userId) const;
    Json SyncStats(const std::string& userId, const Form& form);
    Json GetNickname(const std::string& userId) const;
    Json SetNickname(const std::string& userId, const Form& form);
    std::vector<Standing> Ranking() const;

    Records& records_;
    ServerConfig config_;
};

}  // namespace server
