#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/curl_transport.h"

// The network of the tests. It records every request and answers as scripted. A request that no rule matches goes over
// real HTTP when it is for 127.0.0.1, and fails otherwise.
//
// A `match` is any piece of "<url>?<name>=<value>&...", unescaped: "stats.php", "action=get_user_data", or "" for all.
// Rules last until Forget, and the newest one that matches holds.
class ScriptedTransport : public engine::HttpTransport {
public:
    // Nothing is reachable and every request fails, loopback too.
    bool offline = false;

    void Reply(std::string match, std::string body, int status = 200);
    void Fail(std::string match, std::string error = "Connection refused");
    // Leaves requests unanswered until a newer rule answers them.
    void Hold(std::string match);
    void Forget() { rules_.clear(); }

    // Those sent so far, oldest first.
    std::vector<engine::HttpRequest> Requests(std::string_view match = "") const;
    int Count(std::string_view match = "") const { return static_cast<int>(Requests(match).size()); }
    void ClearRequests() { requests_.clear(); }

    bool IsReachable(const std::string&) const override { return !offline; }
    std::unique_ptr<engine::HttpTransfer> Start(const engine::HttpRequest& request) override;
    void Poll() override;
    void Finish(std::chrono::milliseconds limit) override;

private:
    struct Rule {
        std::string match;
        std::optional<engine::HttpResponse> response;
    };
    struct Transfer;

    const Rule* FindRule(const engine::HttpRequest& request) const;
    std::optional<engine::HttpResponse> Answer(const engine::HttpRequest& request) const;

    engine::CurlTransport real_;
    std::vector<Rule> rules_;
    std::vector<engine::HttpRequest> requests_;
    std::vector<Transfer*> transfers_;
};

// The value of a form field; none when the request has no such field.
std::optional<std::string> FormField(const engine::HttpRequest& request, std::string_view name);
