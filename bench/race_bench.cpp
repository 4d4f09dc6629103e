#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <ctime>

#include "support/game_process.h"
#include "support/race_driver.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

// One whole race between two fully upgraded cars, with sound and effects. The time is that of its average frame.
void TimeRace(benchmark::State& state, bool drawn) {
    for (auto _ : state) {
        TestGame game({.offscreen = drawn});
        game.OpenRace({.cars = {{"Grullo", AllModulesAt(5)}}});
        game.App().SetDrawing(drawn);
        game.Advance(0.5f);

        int frames = 0;
        int slowFrames = 0;
        const std::clock_t cpuStart = std::clock();
        const auto start = Stopwatch::now();
        auto frameStart = start;
        const auto countFrame = [&] {
            ++frames;
            slowFrames += SecondsSince(std::exchange(frameStart, Stopwatch::now())) > 1.0 / 60;
        };
        if (DriveRace(game, {.watch = countFrame}) == ResultCode::Undecided) return state.SkipWithError("No result.");

        state.SetIterationTime(SecondsSince(start) / frames);
        state.counters["process_cpu_ms"] =
            1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / frames;
        state.counters["frames"] = frames;
        state.counters["frames_over_16.7_ms"] = slowFrames;
    }
}

// Budget: 16.7 ms, and 40 ms of process CPU time.
void RaceFrame(benchmark::State& state) {
    TimeRace(state, true);
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Budget: 0.3 ms.
void RaceLogic(benchmark::State& state) {
    TimeRace(state, false);
}
BENCHMARK(RaceLogic)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// From the start of a new player's process to a line in its log.
void TimeStartUp(benchmark::State& state, const char* line) {
    for (auto _ : state) {
        const TempFolder dataFolder;
        const auto start = Stopwatch::now();
        GameProcess game(dataFolder.Path());
        if (!game.WaitForLog(line)) return state.SkipWithError("The game did not get there.");
        state.SetIterationTime(SecondsSince(start));
        state.counters["peak_MiB"] = static_cast<double>(game.Stop(SIGTERM).peakMemory) / (1 << 20);
    }
}

// Budget: 500 ms.
void StartToFirstFrame(benchmark::State& state) {
    TimeStartUp(state, "The first frame is on the screen");
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Budget: 1500 ms, and 220 MiB.
void StartToTutorialGrid(benchmark::State& state) {
    TimeStartUp(state, "Showing the scene Drag_Desert");
}
BENCHMARK(StartToTutorialGrid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
