#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/net/http_transport.h"

namespace engine {

// Requests that never block a frame. One is sent when its task is awaited, and abandoned if that task is stopped.
//
//     const HttpForm form = {{"action", "get"}, {"user_id", id}};
//     const HttpResponse reply = co_await Service<HttpClient>().Post(url, form);
class HttpClient {
public:
    explicit HttpClient(std::shared_ptr<HttpTransport> transport);

    // Whether the device has a network that could lead there. A loopback address is always reachable.
    bool IsReachable(const std::string& url) const { return transport_->IsReachable(url); }

    Task<HttpResponse> Get(std::string url, HttpOptions options = {});
    Task<HttpResponse> Post(std::string url, const HttpForm& form, HttpOptions options = {});
    // Name the form first: GCC 12 destroys one that is written inside a co_await expression twice.
    void Post(std::string url, HttpForm&& form, HttpOptions options = {}) = delete;

    // For the application.

    // Once a frame, before the tasks are resumed.
    void Poll();
    // Some task is waiting for a reply.
    bool IsBusy() const { return waitingTasks_ > 0; }
    // Blocks until the replies have come, or for `limit`.
    void WaitForReplies(std::chrono::milliseconds limit);

private:
    Task<HttpResponse> Send(HttpRequest request);

    std::shared_ptr<HttpTransport> transport_;
    int waitingTasks_ = 0;
};

}  // namespace engine
