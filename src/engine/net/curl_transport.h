#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/http_transport.h"

namespace engine {

// The real network. HTTPS certificates are verified; plain HTTP is for loopback only; loopback never goes by a proxy.
class CurlTransport : public HttpTransport {
public:
    static constexpr std::size_t MaxReplyBytes = std::size_t{4} * 1024 * 1024;

    CurlTransport();
    ~CurlTransport() override;

    bool IsReachable(const std::string& url) const override;
    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;
    void Poll() override;
    void Finish(std::chrono::milliseconds limit) override;

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> session_;
    int running_ = 0;  // transfers, as of the last poll
};

}  // namespace engine
