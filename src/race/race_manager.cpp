/*
 * Runs a race from the player's first forward gear to the result window. The gear event of the
 * player's car starts a countdown task, and the start time stamped at its end is the base for the
 * clock, the acceleration marks and the finish times. Update refreshes the sliders and the clock
 * from the cars' positions and speeds. Finish crossings arrive through RegisterFinish, which keeps
 * one time per tag; once the player's and the enemy's are both there, a delayed task picks the
 * winner and hands both runs to RewardWindow.
 */
#include "race/race_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/singleton.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/text/translations.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "race/finish_trigger.h"
#include "race/game_controller.h"
#include "race/reward_window.h"
#include "race/rig/camera_controller.h"
#include "race/rig/player_controller.h"
#include "services/analytics.h"
#include "vehicle/car/car_controller.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr int TutorialGridView = 0;
constexpr int TutorialRaceView = 1;
constexpr int TutorialNitrousGear = 3;
constexpr float ResultDelay = 2;  // s

GameController& SetUp() {
    return *GameController::Instance;
}

// The camera is reached through the player's list of parts: the first CameraController in it gets
// the preset. Without a player nothing happens.
void ShowView(int preset) {
    if (!PlayerController::Instance) return;
    for (const auto& part : PlayerController::Instance->InitializeObjects) {
        if (auto* camera = dynamic_cast<CameraController*>(part.Get())) return camera->SetActivePresetIndex(preset);
    }
}

}  // namespace

void RaceManager::Awake() {
    RegisterSingleton(Instance, *this);
}

void RaceManager::Start() {
    StartTask(FindFinishLine());
    // Measures against the finish line bound so far, so that progress has a scale before
    // FindFinishLine has run; that task measures again if it finds a trigger.
    MeasureTrack();
    mainCameraObject_ = GetWorld().FindWithTag(Camera::MainTag);
    if (!mainCameraObject_) LogError("MainCamera not found in the scene.");
    if (SetUp().PlayerCar1) SetUp().PlayerCar1->OnChangeGearAction.Subscribe(this, &RaceManager::ChangeGearAction);
    if (SetUp().isTutorialActive) {
        ShowView(TutorialGridView);
        Service<Analytics>().DesignEvent("Tutorial:Loaded");
    }
}

Task<> RaceManager::FindFinishLine() {
    co_await NextFrame();
    if (const auto* trigger = GetWorld().FindComponent<FinishTrigger>()) {
        finishLine = trigger->Object();
        MeasureTrack();
    } else {
        LogError(
            "FinishTrigger not found. Please ensure an active object with the FinishTrigger script exists in the "
            "scene.");
    }
}

void RaceManager::MeasureTrack() {
    // Without start positions trackLength_ keeps its last value. Otherwise it is the straight line
    // from lane 0 to the finish, and it serves for both cars.
    if (SetUp().StartPositions.empty()) return;
    trackLength_ = glm::distance(SetUp().StartPositions[0]->Position(), finishLine->Position());
}

void RaceManager::Update(float) {
    const GameController& setUp = SetUp();
    const auto showProgress = [&](Slider& slider, size_t lane, const Ref<CarController>& car) {
        // A car that is not there leaves its slider as it is.
        if (car) slider.SetValue(CalculateProgress(setUp.StartPositions[lane]->Position(), car->Object().Position()));
    };
    showProgress(*playerProgressSlider, 0, setUp.PlayerCar1);
    showProgress(*botProgressSlider, 1, setUp.PlayerCar2);
    MarkAcceleration(player_, setUp.GetPlayerCarSpeed());
    MarkAcceleration(bot_, setUp.GetBotCarSpeed());
    // The clock goes on after the first car is in and stops only when both are.
    if (HasStarted() && !HasFinished()) raceTimeText->text = FormatTime(RaceTime());
}

float RaceManager::CalculateProgress(Vec3 startPosition, Vec3 carPosition) const {
    // On a 400 m track, a car 100 m from its own start gives 0.25.
    return InverseLerp(0, trackLength_, glm::distance(startPosition, carPosition));
}

float RaceManager::RaceTime() const {
    return static_cast<float>(Time().Now() - raceStartTime_.value_or(0));
}

void RaceManager::MarkAcceleration(CarRun& run, float speed) const {
    // A negative mark means not reached yet, so a car that slows down and speeds up again keeps
    // its first time. A jump from 90 to 210 between two frames sets both marks to the same time.
    if (speed >= 100 && run.timeTo100 < 0) run.timeTo100 = RaceTime();
    if (speed >= 200 && run.timeTo200 < 0) run.timeTo200 = RaceTime();
}

void RaceManager::ChangeGearAction(int gear) {
    const bool tutorial = SetUp().isTutorialActive;
    // The gear is tested first, so neutral or reverse leaves the flag alone. The exchange sets the
    // flag and returns its old value, so later shifts cannot start a second countdown.
    if (gear > 0 && !std::exchange(raceCountdownStarted_, true)) {
        StartRaceCountdown();
        if (tutorial) {
            ShowView(TutorialRaceView);
            Service<Analytics>().DesignEvent("Gameplay:ShiftUp");
        }
    }
    if (tutorial && gear == TutorialNitrousGear && SetUp().PlayerCar1->Engine.BoostAmount > 0) {
        ToBoostPulsActivation.Raise();
        LogInfo("Третья передача активирована");
    }
}

void RaceManager::StartRaceCountdown() {
    StartTask(CountDown());
}

Task<> RaceManager::CountDown() {
    for (int left = 3; left > 0; --left) {
        SetMainText(std::to_string(left));
        co_await Seconds(1);
    }
    SetMainText(Service<Translations>().Translate("Race/Text/StartCountdown"));
    OnRaceStart.Raise();
    // HasStarted() turns true here, after OnRaceStart has been raised, and the clock counts from
    // this moment, not from the end of the start text.
    raceStartTime_ = Time().Now();
    co_await Seconds(1);
    SetMainText("");
}

void RaceManager::SetMainText(std::string text) const {
    raceMainText->text = std::move(text);
    if (auto* animation = raceMainText->Object().Get<TweenAnimation>()) animation->Restart();
}

bool RaceManager::HasFinished() const {
    return finishTimes_.contains(car_tags::Player) && finishTimes_.contains(car_tags::Enemy);
}

void RaceManager::RegisterFinish(const std::string& carTag) {
    // Taken before the insert. Some third tag that crosses after both racers is stored as well,
    // and without this check it would start the result a second time.
    const bool wasOver = HasFinished();
    const float time = RaceTime();
    if (!finishTimes_.emplace(carTag, time).second) return;

    if (carTag == car_tags::Player) {
        FinishPlayer(time);
    } else if (carTag == car_tags::Enemy) {
        bot_.time = time;
        bot_.speed = SetUp().GetBotCarSpeed();
        OnBotFinish.Raise();
    }
    if (HasFinished() && !wasOver) {
        StartTask(ShowResult());
        OnRaceFinish.Raise();
    }
}

void RaceManager::FinishPlayer(float time) {
    SetMainText(Service<Translations>().Translate("Race/Text/FinishCountdown"));
    player_.time = time;
    player_.speed = SetUp().GetPlayerCarSpeed();
    OnPlayerFinish.Raise();
    // Comes after OnPlayerFinish, on which CameraController stops its own motion; the camera then
    // leaves its parent and stays behind as the car drives on.
    MoveCameraToRoot();
    // The player's own tag is already stored, so a missing enemy tag means that the player came
    // first.
    if (!finishTimes_.contains(car_tags::Enemy)) confetiTemplate->SetActive(true);
}

void RaceManager::MoveCameraToRoot() const {
    if (!mainCameraObject_) return LogError("MainCamera object is not assigned or not found.");
    mainCameraObject_->Detach();
}

Task<> RaceManager::ShowResult() {
    co_await Seconds(ResultDelay);
    SetMainText("");
    // Both runs hold their final times here, because RegisterFinish fills them before it starts
    // this task.
    DetermineWinner();
    RewardWindow::Instance->DisplayResults(resultCode_, player_, bot_);
}

void RaceManager::DetermineWinner() {
    // The shorter time wins: 12.5 s against 13.1 s is a win for the player, and only exactly equal
    // times are a draw.
    resultCode_ = player_.time < bot_.time   ? ResultCode::Win
                  : player_.time > bot_.time ? ResultCode::Defeat
                                             : ResultCode::Draw;
    Service<Analytics>().DesignEvent(resultCode_ == ResultCode::Win ? "Gameplay:Finish:Win" : "Gameplay:Finish:Lose");
}
