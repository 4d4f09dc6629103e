/*
 * Builds the game's requests and sends them through the HttpClient it was given. Both PostAsPlayer
 * overloads add the player's id and end in Post, and Get and Post complete the address with Url.
 */
#include "player/server_client.h"

#include "engine/core/log.h"

using namespace engine;

ServerClient::ServerClient(HttpClient& http, ServerAddresses addresses, std::string userId)
    : http_(http), addresses_(std::move(addresses)), userId_(std::move(userId)) {
    while (addresses_.host.ends_with('/')) addresses_.host.pop_back();
}

std::string ServerClient::Url(std::string_view address) const {
    return (address.starts_with('/') ? addresses_.host : "") + std::string(address);
}

Task<HttpResponse> ServerClient::Get(std::string_view address) const {
    return http_.Get(Url(address));
}

Task<HttpResponse> ServerClient::Post(std::string_view address, const HttpForm& form) const {
    return http_.Post(Url(address), form);
}

Task<HttpResponse> ServerClient::PostAsPlayer(std::string_view address, std::string_view action) const {
    // Named, because a temporary form would select the deleted overload.
    const HttpForm noFields;
    return PostAsPlayer(address, action, noFields);
}

Task<HttpResponse> ServerClient::PostAsPlayer(std::string_view address, std::string_view action,
                                              const HttpForm& fields) const {
    HttpForm form;
    if (!action.empty()) form.emplace_back("action", action);
    form.emplace_back("user_id", userId_);
    form.insert(form.end(), fields.begin(), fields.end());
    return Post(address, form);
}

Task<bool> ServerClient::CheckInternetConnection(Prober prober) const {
    // Refers into this client, which must outlive the check.
    const std::string& url = prober == Prober::Startup ? addresses_.startupProbe : addresses_.probe;
    if (!http_.IsReachable(url)) {
        LogInfo("Нет подключения к интернету");
        co_return false;
    }
    // Only the success of the reply is used, so the body is not needed for the result.
    const HttpOptions options{.timeout = 5, .keepBody = prober != Prober::Upload};
    const HttpResponse response = co_await http_.Get(url, options);
    if (!response.success) {
        LogWarning("Интернет нестабилен или не работает");
    } else if (prober != Prober::Watcher) {
        // The watcher's successes are not logged, but its failures are.
        LogInfo("Интернет-соединение стабильно");
    }
    co_return response.success;
}
