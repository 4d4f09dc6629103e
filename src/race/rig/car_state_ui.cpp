/*
 * Shows the state of the bound car on the dashboard. Initialize shows or hides parts by the car's
 * equipment, creates an image for each wheel and subscribes the wheel and engine images to the
 * health of their parts. Health colours then change on those events, while speed, gear, revs,
 * turbo, nitrous and warnings are polled in Update. Uninitialize removes the subscriptions and the
 * wheel images, so that another car can be bound.
 */
#include "race/rig/car_state_ui.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr float NeedleSpeed = 15;       // 1/s
constexpr float WarningFadeSpeed = 10;  // 1/s
// How far below the limiter each band begins.
constexpr float MediumRpmMargin = 1500;
constexpr float HighRpmMargin = 300;

void TurnNeedle(SceneObject& pivot, float zeroAngle, float maxAngle, float share) {
    pivot.SetLocalRotation(AngleAxis(Lerp(zeroAngle, maxAngle, share), ForwardAxis));
}

void ShowWarning(const Ref<Image>& icon, bool isOn, float deltaTime) {
    // A warning lights at once and fades from full within 1 / 10 = 0.1 s.
    if (icon) icon->color.a = isOn ? 1 : MoveTowards(icon->color.a, 0, WarningFadeSpeed * deltaTime);
}

}  // namespace

void CarStateUI::Awake() {
    const bool metric = B::GameSettings(GetWorld()).EnumMeasurementSystem == MeasurementSystem::KM;
    MeasurementUnits->text = metric ? "kmh" : "mph";
}

bool CarStateUI::Initialize(VehicleController* vehicle) {
    // Car() is dereferenced below, so a failed binding has to leave here.
    if (!InitializePlayer::Initialize(vehicle)) return false;
    const CarController& car = *Car();
    if (TurboStateGO) TurboStateGO->SetActive(car.Engine.EnableTurbo);
    for (const auto& nitrousPart : {BoostStateGO, MyCustomControllButtonBoostStateGO}) {
        if (nitrousPart) nitrousPart->SetActive(car.Engine.EnableBoost);
    }

    CreateWheelImages();
    EngineImage->Object().SetActive(static_cast<bool>(car.EngineDamageableObject));
    if (car.EngineDamageableObject) ShowHealth(*EngineImage, *car.EngineDamageableObject);

    // Starts the icons dark, so no warning from an earlier car is left to fade.
    for (const auto& icon : {HandbrakeIcon, ABSIcon, TCSIcon}) {
        if (icon) icon->color.a = 0;
    }
    return true;
}

void CarStateUI::Uninitialize() {
    // The handlers hold references to the images, so they have to go before the images are
    // destroyed.
    RemoveHealthHandlers();
    for (const auto& image : std::exchange(wheelImages_, {})) {
        if (image) image->Destroy();
    }
    InitializePlayer::Uninitialize();
}

void CarStateUI::OnDestroy() {
    RemoveHealthHandlers();
}

void CarStateUI::RemoveHealthHandlers() {
    // The list is emptied as it is taken, so a second call, as from OnDestroy after Uninitialize,
    // finds nothing to do.
    for (const auto& subscription : std::exchange(healthSubscriptions_, {})) subscription.Unsubscribe();
}

// The images form a top view of the wheels.
void CarStateUI::CreateWheelImages() {
    float reach = 0;
    for (const auto& wheel : Car()->Wheels) reach = std::max(reach, glm::length(wheel->LocalPositionOnAwake()));
    // The furthest wheel sets the scale. If it is 2 m out and the limit is 60, the scale is 30 and
    // a wheel at x 0.8, z 1.5 lands at (24, 45). The check avoids dividing by zero when there are
    // no wheels or all sit at the origin.
    const float scale = reach > 0 ? MaxLocalDistanceBetweenWheels / reach : 0;

    for (const auto& wheel : Car()->Wheels) {
        SceneObject& object = Instantiate(WheelImageRef, *WheelImageParent);
        object.name = fmt::format("{}_{}", object.name, wheelImages_.size());
        wheelImages_.emplace_back(object);
        Image& image = *Ref(object.Get<Image>());
        const Vec3 place = wheel->LocalPositionOnAwake();
        WidgetOf(image).position = Vec2(place.x, place.z) * scale;
        ShowHealth(image, *wheel);
    }
}

void CarStateUI::ShowHealth(Image& image, DamageableObject& part) {
    // The event's argument is ignored and the share read from the part, so the same function can
    // also be called by hand to set the first colour.
    const auto tint = [this, &image, &part](float) { image.color = HealthColor(part.HealthPercent()); };
    tint(0);
    healthSubscriptions_.push_back(part.OnChangeHealthAction.Subscribe(&image, tint));
}

Color CarStateUI::HealthColor(float health) const {
    // Full and dead parts have colours of their own. Between them the colour is blended, so 0.5
    // lies midway between the low and high colours.
    if (health >= 1) return FullHPPartColor;
    return health <= 0 ? DeadPartColor : Lerp(LowHPPartColor, HightHPPartColor, health);
}

void CarStateUI::Update(float deltaTime) {
    if (!Car()) return;
    UpdateSpeed(deltaTime);
    UpdateGear();
    UpdateTachometer(deltaTime);
    UpdateRpmState();
    UpdateTurboAndNitrous();
    UpdateWarnings(deltaTime);
}

void CarStateUI::UpdateSpeed(float deltaTime) {
    // The text is renewed only when the timer has run out, not in each frame.
    if (updateSpeedTimer_ > 0) {
        updateSpeedTimer_ -= deltaTime;
        return;
    }
    CurrentSpeedText->text = std::to_string(RoundToInt(Car()->SpeedInHour()));
    updateSpeedTimer_ = UpdateSpeedTime;
}

// A shift shows as neutral for as long as it lasts.
void CarStateUI::UpdateGear() {
    const int gear = Car()->InChangeGear() ? 0 : Car()->CurrentGear();
    // Stores the new gear and leaves the label alone when it is unchanged.
    if (std::exchange(currentGear_, gear) == gear) return;
    CurrentGearText->text = gear < 0 ? RearGear : gear == 0 ? NeutralGear : std::to_string(gear);
}

void CarStateUI::UpdateTachometer(float deltaTime) {
    // Each frame closes part of the gap: at 0.02 s the share is 0.3, so a jump from 0 to 0.5 first
    // shows 0.15. Needle and fill use the same smoothed value and move together.
    rpmPercent_ = Lerp(rpmPercent_, Car()->EngineRPM() / Car()->Engine.MaxRPM, NeedleSpeed * deltaTime);
    TurnNeedle(*ArrowRotateTransform, ZeroRpmArrowAngle, MaxRpmArrowAnle, rpmPercent_);
    FillTachometrImage->fillAmount = Lerp(ZeroRpmFill, MaxRpmFill, rpmPercent_);
}

void CarStateUI::UpdateRpmState() {
    // With a limiter at 7000 rpm the medium band begins above 5500 and the high band above 6700.
    const float margin = Car()->Engine.CutOffRPM - Car()->EngineRPM();
    const RpmState state = margin < HighRpmMargin     ? RpmState::High
                           : margin < MediumRpmMargin ? RpmState::Medium
                                                      : RpmState::Low;
    if (std::exchange(currentRpmState_, state) == state) return;
    // Indexed by the state, so the order must match that of RpmState.
    const Color colors[] = {LowRpmColor, MediumRpmColor, HighRpmColor};
    // An unfinished fade has to stop first, or two tasks would write the same colours.
    setColorTask_.Stop();
    setColorTask_ = StartTask(FadeTint(colors[static_cast<int>(state)]));
}

Task<> CarStateUI::FadeTint(Color target) {
    // Starting from the colour now shown lets an interrupted fade go on without a jump.
    const Color start = CurrentGearText->color;
    for (float share = 0; share < 1;) {
        share += Time().Delta() * ChangeColorSpeed;
        CurrentGearText->color = GearCircleImage->color = ArrowImage->color = Lerp(start, target, share);
        co_await NextFrame();
    }
}

void CarStateUI::UpdateTurboAndNitrous() {
    const CarController& car = *Car();
    if (car.Engine.EnableTurbo) TurnNeedle(*TurboArrowTransform, ZeroTurboAngle, MaxTurboAngle, car.CurrentTurbo());
    if (car.Engine.EnableBoost) {
        const float left = InverseLerp(0, car.Engine.BoostAmount, car.BoostAmount());
        BoostFillImage->fillAmount = Lerp(ZeroBoostFillAmount, MaxBoostFillAmount, left);
    }
}

void CarStateUI::UpdateWarnings(float deltaTime) {
    const CarController& car = *Car();
    ShowWarning(HandbrakeIcon, car.InHandBrake(), deltaTime);
    ShowWarning(ABSIcon, car.ABSIsActive(), deltaTime);
    // Lit only when traction control is switched on and its factor has dropped below 1.
    ShowWarning(TCSIcon, car.Steer.TCS > 0 && car.TCSMultiplayer() < 1, deltaTime);
}
