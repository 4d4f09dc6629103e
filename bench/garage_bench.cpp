/*
 * Measures what the garage costs when a player owns each catalogue car and five of each container.
 * Each benchmark first builds that garage through OpenFullGarage, outside the timed loop.
 * GarageFrame then times plain steps with drawing on, while the other two go through TimeTap,
 * which times only the lifting of the finger and the step after it. The timer must be paused when
 * TimeTap is entered, and it is still paused when it returns, so callers clean up and then resume
 * it.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "player/catalogue.h"
#include "scenes/garage_scene.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// The fullest garage there can be, loaded as it is behind a loading screen.
void OpenFullGarage(TestGame& game) {
    const AllItems& catalogue = game.Service<Catalogue>().allItems;
    ReturningPlayer player{.items = {{items::Credits, 5'000'000}, {items::Gold, 20'000}}};
    for (const CarSO& car : catalogue.cars) player.cars[car.name] = {};
    for (const ContainerSO& container : catalogue.containers) player.items[container.name] = 5;

    for (const auto& step : GarageScene().preload) step(game.World());
    game.OpenGarage(player);
    game.Advance(1);
}

// Times the frame in which the finger lifts and the next, which hold all the work that a tap causes.
void TimeTap(benchmark::State& state, TestGame& game, const std::string& target) {
    // Finding the widget and pressing it down stay out of the measurement; the button acts on the
    // release.
    const Vec2 point = game.Reach(game.GetWidget(target));
    game.Send(PointerEvent{0, PointerPhase::Down, point});
    state.ResumeTiming();
    game.Send(PointerEvent{0, PointerPhase::Up, point});
    game.Step();
    state.PauseTiming();
}

// Budget: 16 ms, drawing included.
void GarageFrame(benchmark::State& state, const char* button) {
    TestGame game({.offscreen = true});
    OpenFullGarage(game);
    // A null button leaves the garage on its home screen.
    if (button) game.Tap(button);
    game.App().SetDrawing(true);
    game.Advance(0.3f);
    for (auto _ : state) game.Step();
}
BENCHMARK_CAPTURE(GarageFrame, Home, nullptr)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(GarageFrame, Upgrades, "UpgradesButton")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(GarageFrame, Shop, "ShopButton")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Budget: 16 ms.
void OpenGarageScreen(benchmark::State& state, const std::string& screen) {
    TestGame game;
    OpenFullGarage(game);
    // A hidden button ends the benchmark with an error, so that no time is reported for a tap that
    // opened nothing.
    if (!game.IsShown(screen + "Button")) return state.SkipWithError("Its button is hidden.");
    for (auto _ : state) {
        state.PauseTiming();
        TimeTap(state, game, screen + "Button");
        if (!game.IsShown("Close")) return state.SkipWithError("No window opened.");
        // The inventory's first opening also brings an advertisement, which closes first.
        for (int window = 0; window < 3 && game.IsShown("Close"); ++window) game.Tap("Close");
        state.ResumeTiming();
    }
}

// Initialising this constant registers one benchmark for each screen name before main runs. The
// name serves three times: in the benchmark's title, as its argument and, with "Button" added, as
// the widget to tap.
[[maybe_unused]] const bool ScreensAreRegistered = [] {
    for (const std::string screen : {"Upgrades", "Shop", "Sell", "Messages", "Inventory", "Lottery", "StartBox",
                                     "Offers", "FreeGold", "PromoCode", "Leaderboard", "Profile", "Settings"}) {
        benchmark::RegisterBenchmark(("OpenGarageScreen/" + screen).c_str(), OpenGarageScreen, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(50);
    }
    return true;
}();

// Budget: 16 ms. It includes saving the choice to the disk.
void ChooseAnotherCar(benchmark::State& state) {
    TestGame game;
    OpenFullGarage(game);
    const std::vector<CarSO>& cars = game.Service<Catalogue>().allItems.cars;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The index wraps round the catalogue: with 20 cars, tap 21 chooses the first again.
        // Neighbouring taps therefore name different cars as long as there are at least two.
        TimeTap(state, game, "Carousel/" + cars[next++ % cars.size()].name);
        state.ResumeTiming();
    }
}
BENCHMARK(ChooseAnotherCar)->Unit(benchmark::kMillisecond)->Iterations(52);

}  // namespace
