/*
 * Serves the API over HTTP on the loopback address, with a listener thread and a pool of workers.
 * A POST route reads and parses the body without the lock, then runs its endpoint under the mutex
 * that the records, the API and the settings' callbacks share. Exceptions become JSON errors:
 * BadRequest brings its own status, and another std::exception is reported and answered with 500.
 * Construction returns once the server runs or its listener has ended, and destruction stops it
 * and joins the thread.
 */
#include "server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include "server/api.h"

namespace server {
namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* FrontPage = "<!doctype html><title>Holeshot</title><p>The Holeshot game server is running.\n";
constexpr std::size_t MaxBodyBytes = std::size_t{1024} * 1024;
// The endpoints take turns on one mutex, so what the workers do in parallel is mainly the reading
// and sending.
constexpr int Workers = 4;
constexpr int Patience = 1;  // s; how long a silent client can hold a worker, and so delay the stop
constexpr int NotFound = 404;
constexpr int InternalError = 500;

void Send(httplib::Response& response, const Json& reply) {
    response.set_content(reply.dump(), "application/json");
}

void SendError(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    Send(response, {{"success", false}, {"error", message}});
}

// The library's own form reading stops at 8 KB, which a large profile exceeds.
Form ReadForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw BadRequest("The body must be a URL-encoded form.");
    std::string body;
    // With a declared length over the limit, none of the body is kept. Without the header the
    // value is 0, and the running count below does the work.
    bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > MaxBodyBytes;
    const bool complete = read([&](const char* data, std::size_t size) {
        tooLarge = tooLarge || body.size() + size > MaxBodyBytes;
        if (!tooLarge) body.append(data, size);
        return !tooLarge;
    });
    // Tested before `complete`, because a read that the callback stops for size also counts as
    // incomplete.
    if (tooLarge) throw BadRequest("The request is too large.", BadRequest::TooLarge);
    if (!complete) throw BadRequest("The request is incomplete.");
    return Form(body);
}

}  // namespace

// The route handlers and the listener thread capture `this`, so the object must stay at one
// address; GameServer holds it by pointer.
class GameServer::Impl {
public:
    explicit Impl(ServerSettings settings)
        : settings_(std::move(settings)), records_(settings_.dataDir), api_(records_, settings_.config) {
        // Listening comes last: the socket options apply when the port is bound, and requests can
        // arrive as soon as the listener runs.
        Configure();
        AddRoutes();
        Listen();
    }

    ~Impl() {
        // The stop makes listen_after_bind return, which lets the join finish. Joining here keeps
        // the members alive for requests in progress, and a std::thread destroyed while joinable
        // would end the program.
        http_.stop();
        listener_.join();
    }

    int Port() const { return port_; }

private:
    void Configure() {
        // The library takes ownership of the queue, hence the bare new.
        http_.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
        http_.set_keep_alive_max_count(1);  // an idle connection would delay the stop
        http_.set_keep_alive_timeout(Patience);
        http_.set_read_timeout(Patience);
        http_.set_write_timeout(Patience);
        http_.set_payload_max_length(MaxBodyBytes);
        http_.set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let a second server share the port unnoticed.
        http_.set_socket_options([](socket_t socket) {
            const int on = 1;
            // SO_REUSEADDR lets a restarted server bind the port while connections of the previous
            // run are still in TIME_WAIT.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    void AddRoutes() {
        // The patterns are regular expressions, in which an unescaped dot would match other
        // characters too.
        AddPost("/api/api\\.php", &Api::UserData);
        AddPost("/api/stats\\.php", &Api::Stats);
        AddPost("/api/nickname\\.php", &Api::Nickname);
        AddPost("/api/reedem\\.php", &Api::Redeem);
        AddPost("/api/leaderboard\\.php", &Api::Leaderboard);
        AddPost("/api/leaderboard_pos\\.php", &Api::LeaderboardPosition);
        http_.Get("/api/get-time\\.php", [this](const httplib::Request&, httplib::Response& response) {
            // The clock is a callback from the settings, which are promised one call at a time.
            const std::scoped_lock lock(mutex_);
            Send(response, Api::Time(settings_.clock()));
        });
        http_.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(FrontPage, "text/html");
        });
        http_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            // The library also calls this for error statuses that a handler has set itself, so a
            // reply that already has a body is left alone.
            if (!response.body.empty()) return;
            SendError(response, response.status,
                      response.status == NotFound ? "There is no such page." : "The request is malformed.");
        });
    }

    void AddPost(const std::string& pattern, Json (Api::*endpoint)(const Form&)) {
        http_.Post(pattern, [this, endpoint](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& read) {
            try {
                // Read before the lock is taken, so a slow client does not hold up the other
                // requests' endpoints.
                const Form form = ReadForm(request, read);
                const std::scoped_lock lock(mutex_);
                Send(response, (api_.*endpoint)(form));
            } catch (const BadRequest& error) {
                SendError(response, error.status, error.what());
            } catch (const std::exception& error) {
                // The lock in the try block was released as the exception left it, so taking the
                // mutex again cannot deadlock. The details go to reportError, and the client gets
                // a general message.
                const std::scoped_lock lock(mutex_);
                if (settings_.reportError) settings_.reportError(fmt::format("{}: {}", request.path, error.what()));
                SendError(response, InternalError, "The server cannot use its records.");
            }
        });
    }

    void Listen() {
        if (settings_.port == 0)
            port_ = http_.bind_to_any_port(Host);
        else if (http_.bind_to_port(Host, settings_.port))
            port_ = settings_.port;
        // port_ is still 0 when the given port cannot be bound, and bind_to_any_port returns a
        // negative number on failure, so one test covers both. It must throw before the thread
        // starts, since a constructor that throws does not run ~Impl and its join.
        if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", Host, settings_.port));

        listener_ = std::thread([this] {
            http_.listen_after_bind();
            // Set however listening ends, so the wait below also finishes when it fails at once.
            hasEnded_ = true;
        });
        // A stop that comes before the listener runs would be lost.
        while (!http_.is_running() && !hasEnded_) std::this_thread::yield();
    }

    // Order matters here: records_ opens the folder that settings_ names, and api_ refers to
    // records_. Destruction runs in reverse.
    ServerSettings settings_;
    Records records_;
    Api api_;
    std::mutex mutex_;  // over the three above
    httplib::Server http_;
    int port_ = 0;
    std::atomic<bool> hasEnded_ = false;
    std::thread listener_;
};

GameServer::GameServer(ServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

// unique_ptr needs the complete Impl to delete it, and the header just declares that class.
GameServer::~GameServer() = default;

int GameServer::Port() const {
    return impl_->Port();
}

std::string GameServer::Url() const {
    return fmt::format("http://{}:{}", Host, Port());
}

}  // namespace server
