#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "support/temp_folder.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/car_template.h"
#include "vehicle/damage/vehicle_damage_controller.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr int StepsOfACrash = 15;  // from just before the wall until the car has bounced off
constexpr float CrashSpeed = 30;   // m/s

// A car that runs into a wall at 108 km/h, over and over, and is repaired in between. Without the wall it only coasts.
class RepeatedCrash {
public:
    explicit RepeatedCrash(bool withWall) {
        scene_.AddChild("Ground").Add<PlaneCollider>();
        if (withWall) {
            SceneObject& wall = scene_.AddChild("Wall");
            wall.SetPosition({0, 0, 10});
            wall.Add<BoxCollider>().size = {20, 2, 4};
        }
        damage_.SmoothMeshRestore = false;
        for (int i = 0; i < 3; ++i) Run();  // lets every buffer and mesh copy reach its size
    }

    void Prepare() {
        damage_.RestoreCar();
        car_.ResetVehicle();
        car_.Object().SetPose({0, 0, 8 - car_.Bounds().max.z - 0.3f}, NoRotation);
        app_.RunFrame(Clock::FixedStep);
        car_.RB().SetVelocity(ForwardAxis * CrashSpeed);
    }

    void Run() {
        for (int i = 0; i < StepsOfACrash; ++i) {
            world_.RunFixedUpdates();
            world_.Service<Physics>().Step(Clock::FixedStep);
        }
    }

private:
    CarController& AddCar() {
        SceneObject& object = LoadCarTemplate(world_.Service<Assets>(), "data/cars/marlow.json")(scene_);
        object.SetActive(true);
        return *object.Get<CarController>();
    }

    TempFolder dataFolder_;
    Application app_{{.dataFolder = dataFolder_.Path(), .display = Display::None, .seed = 1}};
    World& world_ = app_.GetWorld();
    SceneObject& scene_ = world_.Scenes().ActiveRoot();
    CarController& car_ = AddCar();
    VehicleDamageController& damage_ = *car_.Object().Get<VehicleDamageController>();
};

// One iteration is the physics steps of one crash; "step" is the mean cost of one of them.
void CrashSteps(benchmark::State& state) {
    RepeatedCrash crash(state.range(0) != 0);
    int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        crash.Prepare();
        state.ResumeTiming();
        const int64_t before = AllocationCount();
        crash.Run();
        allocations += AllocationCount() - before;
    }
    state.counters["step"] = benchmark::Counter(static_cast<double>(state.iterations() * StepsOfACrash),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations"] = static_cast<double>(allocations);
}

BENCHMARK(CrashSteps)->ArgName("wall")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
