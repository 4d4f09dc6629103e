/*
 * Builds the responses: a reply of 399 is a success, one of 400 a failure that keeps its body and
 * gains an error line.
 */
#include "engine/net/http_transport.h"

#include <fmt/format.h>

namespace engine {

HttpResponse HttpResponse::Received(int status, std::string body) {
    constexpr int FirstErrorStatus = 400;
    if (status < FirstErrorStatus) return {true, status, std::move(body)};
    return {false, status, std::move(body), fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Failed(std::string error) {
    return {.error = std::move(error)};
}

}  // namespace engine
