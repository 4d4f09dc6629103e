/*
 * Measures one fixed step of game logic and physics while two cars accelerate side by side, and
 * counts the allocations made in those steps. EndlessRace owns a whole application without a
 * display, runs one race to warm up and then starts over whenever the left car has covered the
 * distance. The benchmark pauses its timer for that restart.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "support/temp_folder.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/car_template.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr float RaceLength = 805;  // m

// Stands in for a player's input: full throttle, no brake and no steering. SetHorizontal drops its
// value, so nothing can turn the car.
struct FullThrottle : Component, ICarControl {
    float Acceleration() const override { return 1; }
    float BrakeReverse() const override { return 0; }
    float Horizontal() const override { return 0; }
    void SetHorizontal(float) override {}
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }
};

// Two cars racing half a mile from a standing start, over and over.
class EndlessRace {
public:
    // The cars are members and so exist before this body runs. The warm-up ends with the race
    // over, which makes the first timed iteration begin with a Restart.
    EndlessRace() {
        scene_.AddChild("Ground").Add<PlaneCollider>();
        while (!IsOver()) app_.RunFrame(Clock::FixedStep);  // lets every buffer reach its size
    }

    bool IsOver() const { return left_.RB().Position().z > RaceLength; }

    void Restart() {
        for (CarController* car : {&left_, &right_}) {
            car->ResetVehicle();
            car->Object().SetPose(Grid(car == &left_ ? -1 : 1), NoRotation);
        }
        // The first step after the move is taken here, while the benchmark's timer is paused.
        Step();
    }

    void Step() {
        world_.RunFixedUpdates();
        world_.Service<Physics>().Step(Clock::FixedStep);
    }

private:
    // Side -1 gives 3 m to the left and side 1 gives 3 m to the right, so the cars stand 6 m
    // apart.
    static Vec3 Grid(float side) { return RightAxis * (3 * side); }

    CarController& AddCar(const std::string& dataPath, float side) {
        SceneObject& object = LoadCarTemplate(world_.Service<Assets>(), dataPath)(scene_);
        auto& car = *object.Get<CarController>();
        car.Gearbox.AutomaticGearBox = true;
        object.Add<FullThrottle>();
        object.SetPosition(Grid(side));
        // Activation comes last, when the gearbox mode, the control and the position are already
        // set.
        object.SetActive(true);
        return car;
    }

    // The order of these members matters: each initialiser uses the ones above it, and the folder
    // is destroyed after the application that writes to it.
    TempFolder dataFolder_;
    Application app_{{.dataFolder = dataFolder_.Path(), .display = Display::None, .seed = 1}};
    World& world_ = app_.GetWorld();
    SceneObject& scene_ = world_.Scenes().ActiveRoot();
    CarController& left_ = AddCar("data/cars/grullo.json", -1);
    CarController& right_ = AddCar("data/cars/sayuka.json", 1);
};

void RacePhysicsStep(benchmark::State& state) {
    EndlessRace race;
    int64_t allocations = 0;
    for (auto _ : state) {
        if (race.IsOver()) {
            state.PauseTiming();
            race.Restart();
            state.ResumeTiming();
        }
        const int64_t before = AllocationCount();
        race.Step();
        allocations += AllocationCount() - before;
    }
    // This is the sum over all iterations, not a mean, and covers this thread only.
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(RacePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
