#pragma once

#include <functional>
#include <string_view>

#include "support/test_app.h"
#include "vehicle/car/car_controller.h"

// Pedals and a wheel that stay where a test puts them.
struct TestDriver : engine::Component, Vantor::ICarControl {
    float throttle = 0;
    float brake = 0;
    float steering = 0;
    float pitch = 0;
    bool handBrake = false;
    bool nitrous = false;

    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return steering; }
    void SetHorizontal(float horizontal) override { steering = horizontal; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return nitrous; }
};

// One of the game's cars with a test driver, at the origin of endless asphalt. A frame is one physics step.
class TestStrip : public TestApp {
public:
    using Preparation = std::function<void(Vantor::CarController&)>;

    // `name` is that of the data file; `prepare` changes the car before its creation.
    explicit TestStrip(std::string_view name, const Preparation& prepare = {},
                       engine::ApplicationSettings settings = TestSettings());

    engine::SceneObject& ground;
    Vantor::CarController& car;
    TestDriver& driver;

    engine::Vec3 Position() const { return car.RB().Position(); }
};
