#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "race/rig/initialize_player.h"
#include "race/rig/input_action_collection.h"
#include "race/rig/rotation_touch.h"
#include "vehicle/car/car_control.h"

namespace Vantor {
class CarLighting;
}

// The player's control source. The race works the pedals and the automatic steering the wheel; keys, gamepad and touch
// controls shift, fire the nitrous, switch the lamps and move the camera.
class CarControllerInput : public InitializePlayer, public Vantor::ICarControl {
public:
    float HorizontalChangeSpeed = 10;  // 1/s
    // The mouse swings the camera only while its left button is held.
    bool RotateCameraWithMousePressed = false;
    // Split screen: each player's gamepad, counted from 1; 0 is none.
    static inline int GamepadP1no = 0;
    static inline int GamepadP2no = 0;
    std::optional<engine::InputDevice> ActiveDevice;

    float TargetHorizontal = 0;  // -1..1, from the on-screen steering
    engine::Event<> OnChangeViewAction;

    bool Initialize(Vantor::VehicleController* vehicle) override;
    void Uninitialize() override;

    float Acceleration() const override { return acceleration_; }
    float BrakeReverse() const override { return brakeReverse_; }
    float Horizontal() const override { return horizontal_; }
    void SetHorizontal(float value) override { horizontal_ = value; }
    float Pitch() const override { return pitch_; }
    bool HandBrake() const override { return handBrake_; }
    bool Boost() const override { return boost_; }

    // How far to swing the camera in this frame, in degrees.
    engine::Vec2 ViewDelta() const { return viewDelta_; }
    bool ViewDeltaFromGamepad() const { return viewDeltaFromGamepad_; }
    bool ManualCameraRotation() const { return manualCameraRotation_; }
    bool IsFirstPlayer() const { return isFirstPlayer_; }
    // From the start to the player's finish.
    bool IsRacing() const { return isRacing_; }

    void SetAcceleration(float value) { acceleration_ = value; }
    void SetBrakeReverse(float value) { brakeReverse_ = value; }
    void SetSteer(float value) { TargetHorizontal = value; }
    void SetPitch(float value) { pitch_ = value; }
    void SetHandBrake(bool value) { handBrake_ = value; }
    void SetBoost(bool value) { boost_ = value; }
    void SetViewDelta(engine::Vec2 value) { viewDelta_ = value; }

    void NextGear();
    void PrevGear();
    void SwitchLights();
    void SwitchLeftTurnSignal();
    void SwitchRightTurnSignal();
    void SwitchAlarm();
    void ConnectTrailer();
    void ResetCar();
    void RestoreCar();
    void ChangeView() { OnChangeViewAction.Raise(); }
    void TryExitFromCar();

    void OnSetPause(bool paused);
    // From the first device on, this player listens to the paired devices only.
    void PairWithDevice(engine::InputDevice device);

    void Start() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void CreateActions();
    void PairSplitScreenDevices();
    void BindActions();
    void ReleaseActions();

    void OnRaceStart();
    void OnPlayerFinish();
    engine::Task<> ResetAfterRace();

    void UpdateCameraRotation();
    void ReadDeveloperKeys();

    float acceleration_ = 0;
    float brakeReverse_ = 0;
    float horizontal_ = 0;
    float pitch_ = 0;
    bool handBrake_ = false;
    bool boost_ = false;
    bool isRacing_ = false;

    engine::Vec2 viewDelta_{0};
    bool viewDeltaFromGamepad_ = false;
    bool manualCameraRotation_ = false;
    RotationTouch rotationTouch_;

    engine::Ref<Vantor::CarLighting> carLighting_;
    std::unique_ptr<InputActionCollection> playerInputActions_;
    std::optional<std::vector<engine::InputDevice>> user_;  // the paired devices
    bool isFirstPlayer_ = false;
};
