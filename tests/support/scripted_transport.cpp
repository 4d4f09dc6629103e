/*
 * Records each request as it starts, then sends it down one of two paths: a real curl transfer, or
 * a Transfer that waits in a list until Poll gives it a scripted answer. The rules are looked up
 * at each Poll, so one added after the request started can still answer it.
 */
#include "support/scripted_transport.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace {

// The closing '&' lets a match pin down the end of a value: "id=1&" finds id=1 but not id=12.
bool Matches(const HttpRequest& request, std::string_view match) {
    std::string text = request.url + '?';
    for (const auto& [name, value] : request.form.value_or(HttpForm())) text += name + '=' + value + '&';
    return text.find(match) != std::string::npos;
}

}  // namespace

// Enters itself in the transport's list and leaves it when destroyed, so Poll meets only live
// transfers. The list is held by reference, so the transport must outlive them.
struct ScriptedTransport::Transfer : HttpTransfer {
    Transfer(std::vector<Transfer*>& list, HttpRequest request) : list(list), request(std::move(request)) {
        list.push_back(this);
    }
    ~Transfer() override { std::erase(list, this); }

    std::vector<Transfer*>& list;
    HttpRequest request;
};

void ScriptedTransport::Reply(std::string match, std::string body, int status) {
    rules_.push_back({std::move(match), HttpResponse::Received(status, std::move(body))});
}

void ScriptedTransport::Fail(std::string match, std::string error) {
    rules_.push_back({std::move(match), HttpResponse::Failed(std::move(error))});
}

void ScriptedTransport::Hold(std::string match) {
    rules_.push_back({std::move(match), std::nullopt});
}

std::vector<HttpRequest> ScriptedTransport::Requests(std::string_view match) const {
    std::vector<HttpRequest> matching;
    std::ranges::copy_if(requests_, std::back_inserter(matching),
                         [&](const HttpRequest& request) { return Matches(request, match); });
    return matching;
}

std::unique_ptr<HttpTransfer> ScriptedTransport::Start(const HttpRequest& request) {
    requests_.push_back(request);
    // A Hold rule counts as a match too, so a held loopback request stays off the real network.
    // The path is chosen once, here; a later rule does not take over a real transfer.
    if (!offline && !FindRule(request) && request.url.starts_with("http://127.0.0.1:")) return real_.Start(request);
    return std::make_unique<Transfer>(transfers_, request);
}

void ScriptedTransport::Poll() {
    real_.Poll();
    // A held request gets an empty answer and is tried again at the next Poll; a response already
    // given is kept.
    for (Transfer* transfer : transfers_)
        if (!transfer->response) transfer->response = Answer(transfer->request);
}

// The limit goes to the real transfers alone. Scripted ones get a single Poll, and held ones stay
// open.
void ScriptedTransport::Finish(std::chrono::milliseconds limit) {
    real_.Finish(limit);
    Poll();
}

const ScriptedTransport::Rule* ScriptedTransport::FindRule(const HttpRequest& request) const {
    const auto found =
        std::find_if(rules_.rbegin(), rules_.rend(), [&](const Rule& rule) { return Matches(request, rule.match); });
    return found == rules_.rend() ? nullptr : &*found;
}

std::optional<HttpResponse> ScriptedTransport::Answer(const HttpRequest& request) const {
    if (offline) return HttpResponse::Failed("The network is unreachable");
    if (const Rule* rule = FindRule(request)) return rule->response;
    return HttpResponse::Failed("No reply is scripted for " + request.url);
}

std::optional<std::string> FormField(const HttpRequest& request, std::string_view name) {
    for (const auto& [field, value] : request.form.value_or(HttpForm()))
        if (field == name) return value;
    return std::nullopt;
}
