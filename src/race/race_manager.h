#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "race/race_result.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

// The race's flow: the countdown that the player's first gear starts, the progress, the clock, the finish and the
// result. There is no time-out: the result comes once both cars have crossed the line.
class RaceManager : public engine::Component {
public:
    static inline engine::Ref<RaceManager> Instance;

    engine::Ref<engine::SceneObject> finishLine;  // replaced by the active finish one frame after the start
    engine::Ref<engine::Slider> playerProgressSlider;
    engine::Ref<engine::Slider> botProgressSlider;
    engine::Ref<engine::Label> raceTimeText;
    engine::Ref<engine::Label> raceMainText;  // a TweenAnimation beside it plays at every change
    engine::Ref<engine::SceneObject> confetiTemplate;

    engine::Event<> OnRaceStart;
    engine::Event<> OnPlayerFinish;
    engine::Event<> OnBotFinish;
    engine::Event<> OnRaceFinish;
    // In the tutorial, at every change into third gear of a car with nitrous.
    engine::Event<> ToBoostPulsActivation;

    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

    void ChangeGearAction(int gear);
    void StartRaceCountdown();
    // Only the first crossing of each tag counts.
    void RegisterFinish(const std::string& carTag);
    float CalculateProgress(engine::Vec3 startPosition, engine::Vec3 carPosition) const;

    bool HasStarted() const { return raceStartTime_.has_value(); }
    bool HasFinished() const;
    const CarRun& PlayerRun() const { return player_; }
    const CarRun& BotRun() const { return bot_; }
    ResultCode Result() const { return resultCode_; }

private:
    engine::Task<> FindFinishLine();
    engine::Task<> CountDown();
    engine::Task<> ShowResult();
    void MeasureTrack();
    float RaceTime() const;
    void MarkAcceleration(CarRun& run, float speed) const;
    void FinishPlayer(float time);
    void SetMainText(std::string text) const;
    void MoveCameraToRoot() const;
    void DetermineWinner();

    engine::Ref<engine::SceneObject> mainCameraObject_;
    float trackLength_ = 0;  // m
    bool raceCountdownStarted_ = false;
    std::optional<double> raceStartTime_;
    std::map<std::string, float> finishTimes_;  // by tag
    CarRun player_;
    CarRun bot_;
    ResultCode resultCode_ = ResultCode::Undecided;
};
