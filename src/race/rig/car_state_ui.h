#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "race/rig/initialize_player.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Vantor {
class DamageableObject;
}

// The dashboard. It only reads the car. Angles are degrees anticlockwise.
class CarStateUI : public InitializePlayer {
public:
    enum class RpmState { Low, Medium, High };

    static constexpr const char* NeutralGear = "N";
    static constexpr const char* RearGear = "R";

    float UpdateSpeedTime = 0;  // s between two readings
    engine::Ref<engine::Label> CurrentSpeedText;
    engine::Ref<engine::Label> CurrentGearText;
    engine::Ref<engine::Label> MeasurementUnits;

    // These two take the colour of the RPM band, with the gear's text.
    engine::Ref<engine::Image> GearCircleImage;
    engine::Ref<engine::Image> ArrowImage;
    engine::Ref<engine::SceneObject> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0;
    float MaxRpmArrowAnle = 0;
    engine::Ref<engine::Image> FillTachometrImage;
    float ZeroRpmFill = 0;
    float MaxRpmFill = 0;
    engine::Color LowRpmColor;
    engine::Color MediumRpmColor;
    engine::Color HighRpmColor;
    float ChangeColorSpeed = 10;  // 1/s

    engine::Ref<engine::SceneObject> TurboStateGO;  // optional
    engine::Ref<engine::SceneObject> TurboArrowTransform;
    float ZeroTurboAngle = 0;
    float MaxTurboAngle = -90;

    // The gauge and the touch button, both optional and shown only in a car with nitrous.
    engine::Ref<engine::SceneObject> BoostStateGO;
    engine::Ref<engine::SceneObject> MyCustomControllButtonBoostStateGO;
    engine::Ref<engine::Image> BoostFillImage;
    float ZeroBoostFillAmount = 0;
    float MaxBoostFillAmount = 1;

    // Optional.
    engine::Ref<engine::Image> ABSIcon;
    engine::Ref<engine::Image> TCSIcon;
    engine::Ref<engine::Image> HandbrakeIcon;

    // Builds one wheel's image, under WheelImageParent.
    engine::Template WheelImageRef;
    engine::Ref<engine::SceneObject> WheelImageParent;
    engine::Ref<engine::Image> EngineImage;
    engine::Color FullHPPartColor;
    engine::Color HightHPPartColor;
    engine::Color LowHPPartColor;
    engine::Color DeadPartColor;
    float MaxLocalDistanceBetweenWheels = 20;  // canvas units from the middle to the outermost wheel

    // Each player's place in split screen, which no race switches on.
    engine::Vec2 AnchorMinP1{0}, AnchorMaxP1{0}, AnchorPosP1{0};
    engine::Vec2 AnchorMinP2{0}, AnchorMaxP2{0}, AnchorPosP2{0};
    float SplitScreenLocalScaleMultiplier = 0.7f;

    bool Initialize(Vantor::VehicleController* vehicle) override;
    void Uninitialize() override;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void RemoveHealthHandlers();
    void CreateWheelImages();
    void ShowHealth(engine::Image& image, Vantor::DamageableObject& part);
    engine::Color HealthColor(float health) const;

    void UpdateSpeed(float deltaTime);
    void UpdateGear();
    void UpdateTachometer(float deltaTime);
    void UpdateRpmState();
    engine::Task<> FadeTint(engine::Color target);
    void UpdateTurboAndNitrous();
    void UpdateWarnings(float deltaTime);

    int currentGear_ = 0;
    float updateSpeedTimer_ = 0;  // s
    float rpmPercent_ = 0;        // 0..1, smoothed
    RpmState currentRpmState_ = RpmState::Low;
    engine::TaskHandle setColorTask_;
    std::vector<engine::Ref<engine::SceneObject>> wheelImages_;
    std::vector<engine::SubscriptionHandle> healthSubscriptions_;
};
