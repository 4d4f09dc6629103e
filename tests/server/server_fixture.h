/*
 * Gives server tests a scratch folder and helpers that send form posts over HTTP and return the
 * status with the parsed JSON. A derived fixture starts a server on the folder and sets the port
 * before the first request.
 */
#pragma once

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace server {

// A scratch folder, and real HTTP to whichever server listens on `port`.
class ServerFixture : public testing::Test {
protected:
    using Fields = std::map<std::string, std::string>;

    struct Reply {
        int status = 0;  // 0: no answer
        nlohmann::json json;
    };

    ServerFixture() {
        // mkdtemp writes the unique name over the six X's, so it needs a string that it can
        // change.
        std::string pattern = testing::TempDir() + "holeshot-server-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    // Runs after the members of the derived fixture are destroyed, so a server held there has
    // stopped before its folder is removed.
    ~ServerFixture() override { std::filesystem::remove_all(folder); }

    static Reply ToReply(const httplib::Result& result) {
        if (!result) return {};
        // With exceptions off, a body that is not JSON gives a discarded value and the status can
        // still be checked.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", port); }

    Reply Post(const std::string& path, const Fields& fields) const {
        return ToReply(Client().Post(path, httplib::Params(fields.begin(), fields.end())));
    }

    // A valid upload, with `changes` in place of its fields.
    static Fields Upload(const std::string& userId, Fields changes = {}) {
        // Inserting skips keys that are already present, which is why the given changes win over
        // these defaults.
        changes.insert({{"action", "update_user_data"},
                        {"user_id", userId},
                        {"inventory", R"({"Gold":5,"Credits":12500})"},
                        {"cars", R"({"Fiastro":{"b":1,"t":0,"tr":0,"e":5,"tu":0,"i":0,"n":0}})"},
                        {"promo_codes", R"(["A&B=C+ПРИЗ%"])"},
                        {"lottery_states", R"({"LotteryState_StartBox":"{\"left\":[1]}"})"},
                        {"gold", "5"},
                        {"credits", "12500"},
                        {"exp", "40"}});
        return changes;
    }

    Reply Download(const std::string& userId) const {
        return Post("/api/api.php", {{"action", "get_user_data"}, {"user_id", userId}});
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    std::filesystem::path folder;
    int port = 0;
};

}  // namespace server
