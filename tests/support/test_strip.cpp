/*
 * Puts one car, built from its JSON data file, on a flat plane and hands its controls to a
 * TestDriver.
 */
#include "support/test_strip.h"

#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "vehicle/car_template.h"

using namespace engine;
using namespace Vantor;

namespace {

CarController& BuildCar(TestApp& app, std::string_view name) {
    const Template build = LoadCarTemplate(app.Service<Assets>(), fmt::format("data/cars/{}.json", name));
    return *build(app.Scene()).Get<CarController>();
}

}  // namespace

// Members are built in the order of their declaration, and driver is added to the car that the
// line before has built.
TestStrip::TestStrip(std::string_view name, const Preparation& prepare, ApplicationSettings settings)
    : TestApp(std::move(settings)),
      ground(Scene().AddChild("Ground")),
      car(BuildCar(*this, name)),
      driver(car.Object().Add<TestDriver>()) {
    frameTime = Clock::FixedStep;
    ground.Add<PlaneCollider>();
    // Comes before the activation, so the car becomes active with these changes made.
    if (prepare) prepare(car);
    car.Object().SetActive(true);
}
