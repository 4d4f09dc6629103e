/*
 * Carries HTTP requests over libcurl's multi interface, many at once on the calling thread. Start
 * builds a transfer, which checks its address, sets up its easy handle and joins the session's
 * multi handle; Poll moves the transfers on and gives finished ones their response. A request
 * refused at set-up has its response at once and sends nothing. The transport must outlive its
 * transfers, since their destructors use its multi handle.
 */
#include "engine/net/curl_transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

using CurlText = Owned<char, curl_free>;

// An address as libcurl itself reads it, so that what is checked is what is fetched.
class Address {
public:
    // With no flags, an address without a scheme is refused as malformed rather than completed by
    // a guess.
    explicit Address(const std::string& url) { isValid_ = curl_url_set(Get(), CURLUPART_URL, url.c_str(), 0) == 0; }

    CURLU* Get() const { return handle_.get(); }
    bool IsValid() const { return isValid_; }

    bool IsLoopback() const {
        const std::string host = Read(CURLUPART_HOST);
        in_addr number{};
        if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
        return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
    }

    bool IsAllowed() const {
        const std::string scheme = Read(CURLUPART_SCHEME);
        return scheme == "https" || (scheme == "http" && IsLoopback());
    }

private:
    std::string Read(CURLUPart part) const {
        char* text = nullptr;
        if (curl_url_get(Get(), part, &text, 0) != CURLUE_OK) return {};
        return CurlText(text).get();
    }

    Owned<CURLU, curl_url_cleanup> handle_{curl_url()};
    bool isValid_ = false;
};

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // unknown: let the request find out
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isLive = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (isLive && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

std::string Escape(const std::string& text) {
    return CurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()))).get();
}

// Escaping keeps separators out of names and values: a = 1&2 and b = x give a=1%262&b=x. An empty
// form gives an empty body.
std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
    return body;
}

}  // namespace

class CurlTransport::Session {
public:
    Session() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_.reset(curl_multi_init());
        if (!multi_) throw FatalError("cannot start the HTTP client");
    }

    ~Session() {
        // The multi handle has to go before the global clean-up, and as a member it would only be
        // destroyed after this body.
        multi_.reset();
        curl_global_cleanup();
    }

    CURLM* Multi() const { return multi_.get(); }

private:
    Owned<CURLM, curl_multi_cleanup> multi_;
};

class CurlTransport::Transfer : public HttpTransfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request)
        : multi_(multi), address_(request.url), keepBody_(request.options.keepBody) {
        if (!address_.IsValid())
            response = HttpResponse::Failed("Malformed address: " + request.url);
        else if (!address_.IsAllowed())
            response = HttpResponse::Failed("Only HTTPS is accepted, and plain HTTP for loopback: " + request.url);
        else if (!Configure(request) || curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK)
            response = HttpResponse::Failed("The request could not be set up");
    }

    // The easy handle must leave the multi handle before it is cleaned up, which happens only
    // after this body. One never added is left as it is.
    ~Transfer() override { curl_multi_remove_handle(multi_, easy_.get()); }

    static Transfer& Of(CURL* easy) {
        void* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    // An oversized reply reaches here as a plain write error, so the byte count is tested to name
    // the real cause.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_OK)
            response = HttpResponse::Received(static_cast<int>(status), std::move(body_));
        else if (receivedBytes_ > MaxReplyBytes)
            response = HttpResponse::Failed("The reply is too large");
        else
            response = HttpResponse::Failed(*errorText_ ? errorText_ : curl_easy_strerror(result));
    }

private:
    // libcurl keeps pointers to this object and its members, so a transfer must stay where it was
    // built. The first refused option fails the whole set-up, and so does a null easy handle. A
    // redirect may lead only to HTTPS, even from loopback.
    bool Configure(const HttpRequest& request) {
        constexpr long MaxRedirects = 5;
        bool accepted = true;
        const auto set = [&](CURLoption option, auto value) {
            accepted = accepted && curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
        };
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_CURLU, address_.Get());
        set(CURLOPT_ERRORBUFFER, errorText_);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_TIMEOUT_MS, std::lround(request.options.timeout * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // or abandoning a request would wait for its name look-up
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        // An empty string turns off proxies, including one named by the environment.
        if (address_.IsLoopback()) set(CURLOPT_PROXY, "");
        // libcurl copies the text, which is a temporary here. The option also makes the request a
        // POST, even when the form is empty.
        if (request.form) set(CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
        return accepted;
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Counted even when the body is dropped, and before the test, so that End can see the
        // limit was passed. 4194304 bytes are still accepted; one more ends the transfer.
        self.receivedBytes_ += size;
        if (self.receivedBytes_ > MaxReplyBytes) return CURL_WRITEFUNC_ERROR;
        if (self.keepBody_) self.body_.append(data, size);
        return size;
    }

    CURLM* multi_;
    Address address_;
    bool keepBody_;
    std::size_t receivedBytes_ = 0;
    std::string body_;
    char errorText_[CURL_ERROR_SIZE] = {};
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};  // last, since it points at the others
};

CurlTransport::CurlTransport() : session_(std::make_unique<Session>()) {}

CurlTransport::~CurlTransport() = default;

bool CurlTransport::IsReachable(const std::string& url) const {
    return Address(url).IsLoopback() || HasNetwork();
}

std::unique_ptr<HttpTransfer> CurlTransport::Start(const HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>(session_->Multi(), request);
    // Under way at once: at a pause there may be no next frame for a long time.
    curl_multi_perform(session_->Multi(), &running_);
    return transfer;
}

void CurlTransport::Poll() {
    curl_multi_perform(session_->Multi(), &running_);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(session_->Multi(), &queued))
        if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
}

void CurlTransport::Finish(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    // Poll runs before the first test, so even a limit of 0 takes in the replies that are already
    // there.
    for (Poll(); running_ > 0; Poll()) {
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as none.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return;
        curl_multi_poll(session_->Multi(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

}  // namespace engine
