#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Names and values, sent in this order.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    float timeout = 30;    // s of real time, for the whole exchange
    bool keepBody = true;  // false: the reply's body is thrown away as it comes
};

struct HttpRequest {
    std::string url;
    std::optional<HttpForm> form;  // a POST when there is one, else a GET
    HttpOptions options;
};

struct HttpResponse {
    // What a reply that arrived whole amounts to.
    static HttpResponse Received(int status, std::string body);
    static HttpResponse Failed(std::string error);

    bool success = false;  // connected, the status below 400 and the body received
    int status = 0;        // 0 when no reply came
    std::string body;
    std::string error;  // why not, in one line
};

// One request under way. Destroying it abandons the request.
struct HttpTransfer {
    virtual ~HttpTransfer() = default;

    std::optional<HttpResponse> response;  // set when it has ended
};

// What carries the HttpClient's requests. It outlives its transfers.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual bool IsReachable(const std::string& url) const = 0;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
    // Moves the transfers on, without blocking.
    virtual void Poll() = 0;
    // Blocks until no transfer is waiting for the network, or for `limit`.
    virtual void Finish(std::chrono::milliseconds limit) = 0;
};

}  // namespace engine
