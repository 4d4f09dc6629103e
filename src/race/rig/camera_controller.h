#pragma once

#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "race/rig/camera_preset.h"
#include "race/rig/camera_shake.h"
#include "race/rig/initialize_player.h"

namespace engine {
class Camera;
}
class CarControllerInput;

// The follow camera. Its object rides on the car and holds a chain of yaw pivot, pitch pivot, mount and camera.
class CameraController : public InitializePlayer {
public:
    engine::Ref<CarControllerInput> UserControl;
    std::vector<CameraPreset> CameraPresets;  // at least one
    engine::Ref<engine::SceneObject> HorizontalRotation;
    engine::Ref<engine::SceneObject> VerticalRotation;
    engine::Ref<engine::SceneObject> CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;  // found or made at binding when empty

    float ChangeCameraSpeed = 5;     // 1/s, from one preset to the next
    float DellayAfterMouseMove = 5;  // s of driving before a swung view returns
    engine::LayerMask ObstacleMask;
    float DistanceToObstacle = 0.1f;  // m
    int PlayerIndex = 0;

    // The viewports of split screen, which no race switches on, as shares of the screen.
    engine::Vec2 CameraRectSize{1, 0.5f};
    engine::Vec2 CameraRectPosP1{0, 0.5f};
    engine::Vec2 CameraRectPosP2{0, 0};

    bool Initialize(Vantor::VehicleController* vehicle) override;
    void Uninitialize() override;

    // The player's choice, which is remembered.
    void SetNextCamera();
    // The game's choice, which is not.
    void SetActivePresetIndex(int index);
    void SoftMoveCamera(bool needCheckObstacles = true);
    // The camera stands still from here on.
    void OnPlayerFinish();

    int ActivePresetIndex() const { return activePresetIndex_; }
    const CameraPreset& ActivePreset() const { return CameraPresets[activePresetIndex_]; }
    engine::Vec3 TargetPoint() const;
    // A swung view that has not yet returned. The name begins with a Cyrillic letter.
    bool СameraWasRotatedManually() const { return timerAfterMouseMove_ > 0; }

    void Awake() override;
    void Start() override;
    void FixedUpdate(float step) override;
    void LateUpdate(float deltaTime) override;

private:
    // Measured in physics steps and shown blended between the last two, as the car is, so that it does not judder.
    struct Stepped {
        float previous = 0;
        float latest = 0;

        void Push(float value) { previous = std::exchange(latest, value); }
        float Shown(const engine::Clock& clock) const { return engine::Lerp(previous, latest, clock.StepFraction()); }
    };

    std::string PresetKey() const;
    int PresetCount() const { return static_cast<int>(CameraPresets.size()); }
    void SkipSeatViewsWithoutSeat();
    void StepPreset();

    void FindOrMakeCamera();
    const engine::SceneObject* Seat() const;
    void OnResetCar();
    float CarSize() const;
    void CentrePivots();
    void PlaceAtOnce();
    engine::Task<> SoftMove(bool needCheckObstacles);

    void AimPivots(float deltaTime);
    float AutomaticYaw() const;
    float SpeedShare() const;
    void MoveRoot(float deltaTime);
    engine::Quat RootRotationTarget() const;
    void TurnPivots();
    void UpdateFieldOfView(float deltaTime);
    bool CheckObstacles();
    void LeanWithGForce();

    int activePresetIndex_ = 0;
    engine::TaskHandle softMoveCameraTask_;
    engine::Vec3 localCameraPos_{0};  // of the mount, at rest
    float rayDistance_ = 0;           // m
    CameraShake shake_;

    float timerAfterMouseMove_ = 0;        // s
    float targetHorizontalRotation_ = 0;   // degrees
    float limitedHorizontalRotation_ = 0;  // degrees
    float targetVerticalRotation_ = 0;     // degrees

    Stepped carSpeed_;       // m/s
    Stepped carSpeedDelta_;  // m/s per physics step, smoothed
    float preInitializedFOV_ = 0;
    bool raceFinished_ = false;
};
