/*
 * Turns each request into a task that starts a transfer and sleeps until its response is set,
 * while Poll and WaitForReplies drive the transport.
 */
#include "engine/net/http_client.h"

#include <utility>

namespace engine {
namespace {

class ScopedCount {
public:
    explicit ScopedCount(int& count) : count_(count) { ++count_; }
    ~ScopedCount() { --count_; }

private:
    int& count_;
};

Wait UntilEnded(const HttpTransfer& transfer) {
    return Until([&transfer] { return transfer.response.has_value(); });
}

}  // namespace

HttpClient::HttpClient(std::shared_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

Task<HttpResponse> HttpClient::Get(std::string url, HttpOptions options) {
    return Send({std::move(url), std::nullopt, options});
}

Task<HttpResponse> HttpClient::Post(std::string url, const HttpForm& form, HttpOptions options) {
    return Send({std::move(url), form, options});
}

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
    // Counted for as long as this frame lives, so a stopped task is no longer waited for. Declared
    // first, it outlasts the transfer.
    const ScopedCount waiting(waitingTasks_);
    const std::unique_ptr<HttpTransfer> transfer = transport_->Start(request);
    co_await UntilEnded(*transfer);
    co_return std::move(*transfer->response);
}

void HttpClient::Poll() {
    if (IsBusy()) transport_->Poll();
}

// Fills in responses only; the tasks still have to be resumed to see them.
void HttpClient::WaitForReplies(std::chrono::milliseconds limit) {
    if (IsBusy()) transport_->Finish(limit);
}

}  // namespace engine
