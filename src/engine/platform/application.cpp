#include "engine/platform/application.h"

#include <chrono>
#include <random>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace engine {

Application::Application(const ApplicationSettings& settings) {
    world_.Provide<QuitRequest>();
    world_.Provide<Screen>().size = settings.size;
    world_.Provide<Random>(settings.seed ? *settings.seed : std::random_device()());
    world_.Provide<Assets>(settings.assetFolder.empty() ? Assets::FindFolder() : settings.assetFolder);
    world_.Provide<Input>(settings.touch);
}

Application::~Application() = default;

void Application::Run() {
    auto previous = std::chrono::steady_clock::now();
    while (!world_.Service<QuitRequest>().requested) {
        const auto now = std::chrono::steady_clock::now();
        RunFrame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    }
    Quit();
}

void Application::RunFrame(float seconds) {
    world_.Time().BeginFrame(seconds);
    world_.Service<Input>().BeginFrame();
    world_.BeginFrame();
    StepPhysics();
    world_.RunUpdates();
    world_.ResumeTasks(Wait::Phase::Frame);
    world_.RunLateUpdates();
    world_.FreeDestroyed();
    world_.ResumeTasks(Wait::Phase::EndOfFrame);
}

void Application::StepPhysics() {
    while (world_.Time().NextStep()) {
        world_.RunFixedUpdates();
        world_.ResumeTasks(Wait::Phase::PhysicsStep);
    }
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) world_.NotifyPause(paused);
}

void Application::Quit() {
    world_.NotifyQuit();
}

}  // namespace engine
