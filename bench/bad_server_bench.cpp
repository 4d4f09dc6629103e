// A game server that never answers, that is gone, or that answers with errors. The frames must go on as usual: the
// figures to watch are the longest frame and the average one, against those of a good server.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/test_game.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// A loopback port that takes connections and never says a word.
class SilentServer {
public:
    SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 64) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(socket_);
            throw std::runtime_error("no loopback port to listen on");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int socket_;
    int port_ = 0;
};

enum class Fault { None, Silent, Gone, Failing };

// The start-up, and the scene after it when there is one, for seven seconds: longer than the connection probe's
// time-out. The time is that of the average frame, without its wait for the next.
void FramesWithTheServer(benchmark::State& state, Fault fault) {
    for (auto _ : state) {
        std::optional<SilentServer> silent;
        GameSetup setup;
        if (fault == Fault::Silent || fault == Fault::Failing) setup.options.serverUrl = silent.emplace().Url();
        if (fault == Fault::Gone) {
            const std::string url = SilentServer().Url();  // its port is closed again at once
            setup.options.serverUrl = url;
        }
        TestGame game(std::move(setup));
        game.waitForRequests = false;
        if (fault == Fault::Failing) {
            game.Network().Reply("127.0.0.1", R"({"error":"The server cannot use its records."})", 500);
        }

        int frames = 0;
        double longest = 0;
        double busy = 0;  // s
        const auto start = Stopwatch::now();
        while (Stopwatch::now() - start < std::chrono::seconds(7)) {
            const auto frameStart = Stopwatch::now();
            game.Step();
            const std::chrono::duration<double> frame = Stopwatch::now() - frameStart;
            busy += frame.count();
            longest = std::max(longest, 1000 * frame.count());
            ++frames;
            // At the pace of a screen, so that the game's clock keeps to the network's.
            std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16'667));
        }
        state.SetIterationTime(busy / frames);
        state.counters["frames"] = frames;
        state.counters["longest_frame_ms"] = longest;
        state.counters["scene_opened"] = game.World().Scenes().ActiveName() != scene_names::Startup;
    }
}
BENCHMARK_CAPTURE(FramesWithTheServer, Good, Fault::None)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(FramesWithTheServer, Silent, Fault::Silent)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(FramesWithTheServer, Gone, Fault::Gone)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(FramesWithTheServer, Failing, Fault::Failing)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
