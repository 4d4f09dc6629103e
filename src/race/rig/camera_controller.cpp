/*
 * Makes a camera rig follow a car, from outside or from its seat. The root object follows the car,
 * two pivots turn the view, and the mount, CameraParentTransform, holds the active preset's
 * offset. FixedUpdate samples the car's speed; LateUpdate aims and turns the pivots, moves the
 * root, adapts the field of view and then places the mount clear of obstacles. A change of view
 * runs as a SoftMove task, which places the mount itself while it lasts. The player's finish stops
 * both.
 */
#include "race/rig/camera_controller.h"

#include <array>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "race/race_manager.h"
#include "race/rig/car_controller_input.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle/trailer/trailer_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr float WalkingSpeed = 1;       // m/s
constexpr float FullEffectSpeed = 100;  // m/s at which the lead and the wider view are at their full size

bool IsMovingOverGround(const CarController& car) {
    // The limit is on the squared speed, so it is about 0.32 m/s. Below it the velocity is too
    // small to give a usable direction.
    return SquaredLength(VectorExtentions::ZeroHeight(car.RB().Velocity())) > 0.1f;
}

// The camera stays upright on slopes up to 30 degrees, and leans fully with a wall.
Vec3 UpOverGround(const CarController& car) {
    Vec3 normal(0);
    for (const auto& wheel : car.Wheels) {
        if (wheel->IsGrounded()) normal += wheel->Hit().normal;
    }
    normal = Normalized(normal);
    // On a slope of 60 degrees the share is 0.5, halfway between upright and the ground's normal.
    return Lerp(UpAxis, normal, InverseLerp(30, 90, Angle(UpAxis, normal)));
}

void EaseLocalRotation(SceneObject& pivot, Quat target, float share) {
    pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), target, share));
}

}  // namespace

void CameraController::Awake() {
    // Comes before PlaceAtOnce, which already reads the active preset.
    for (CameraPreset& preset : CameraPresets) preset.Init();
    PlaceAtOnce();
    // The finish is subscribed to only if RaceManager has set its Instance by now.
    if (const auto& race = RaceManager::Instance) {
        race->OnPlayerFinish.Subscribe(this, &CameraController::OnPlayerFinish);
    }
}

void CameraController::Start() {
    InitializePlayer::Start();
    if (UserControl) UserControl->OnChangeViewAction.Subscribe(this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(VehicleController* vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) return false;
    // A trailer changes CarSize(), and with it the distance that the preset asks for.
    Car()->OnConnectTrailer.Subscribe(this, [this] { SoftMoveCamera(); });
    Car()->AfterResetVehicleAction.Subscribe(this, &CameraController::OnResetCar);

    FindOrMakeCamera();
    // Kept so that Uninitialize can give the camera its own field of view back.
    if (MainCamera) preInitializedFOV_ = MainCamera->fieldOfView;

    const int stored = Service<Preferences>().GetInt(PresetKey());
    // The list may no longer hold a stored index; such an index falls back to the first preset.
    activePresetIndex_ = stored >= 0 && stored < PresetCount() ? stored : 0;
    SkipSeatViewsWithoutSeat();
    CentrePivots();
    PlaceAtOnce();
    // Snaps the root to the car, so that the view does not swing in from wherever the rig was.
    Object().SetPose(TargetPoint(), Car()->Object().Rotation());
    return true;
}

void CameraController::Uninitialize() {
    if (Car()) {
        Car()->OnConnectTrailer.Unsubscribe(this);
        Car()->AfterResetVehicleAction.Unsubscribe(this);
    }
    // Restored only after a completed setup, since otherwise no value was recorded. This has to be
    // asked before the base class undoes the setup.
    if (MainCamera && IsInitialized()) MainCamera->fieldOfView = preInitializedFOV_;
    InitializePlayer::Uninitialize();
}

// Tries in turn the camera already bound, the world's main camera, one with the main tag even if
// it is inactive, and last a new one from the settings' template. Without a template MainCamera
// stays null, which is why its users test it.
void CameraController::FindOrMakeCamera() {
    if (!MainCamera) MainCamera = Camera::Main(GetWorld());
    if (MainCamera) return;
    for (Camera* camera : GetWorld().Root().GetAllInChildren<Camera>(Search::IncludeInactive)) {
        if (camera->Object().tag != Camera::MainTag) continue;
        MainCamera = camera;
        return;
    }
    const Template& fallback = B::ResourcesSettings(GetWorld()).VantorMainCamera;
    if (!fallback) return;
    SceneObject& made = Instantiate(fallback, *CameraParentTransform);
    made.tag = Camera::MainTag;
    made.SetLocalPosition(Vec3(0));
    made.SetLocalRotation(NoRotation);
    MainCamera = made.Get<Camera>();
}

std::string CameraController::PresetKey() const {
    // Each player index has its own key, so players do not overwrite each other's choice of view.
    return fmt::format("CameraIndex{}", PlayerIndex);
}

void CameraController::SetNextCamera() {
    StepPreset();
    SoftMoveCamera();
}

// Unlike StepPreset, this does not itself store the index, so a view chosen by code such as the
// tutorial is not written as the player's preference.
void CameraController::SetActivePresetIndex(int index) {
    if (index < 0 || index >= PresetCount()) return LogWarning("Invalid camera preset index.");
    activePresetIndex_ = index;
    SoftMoveCamera();
}

void CameraController::StepPreset() {
    activePresetIndex_ = MathExtentions::Repeat(activePresetIndex_ + 1, 0, PresetCount() - 1);
    limitedHorizontalRotation_ = 0;
    // TurnPivots moves this pivot sideways only in first person, so an outside view would keep the
    // shift if it were not cleared here.
    HorizontalRotation->SetLocalPosition(Vec3(0));
    Service<Preferences>().SetInt(PresetKey(), activePresetIndex_);
}

// Gives up after one lap of the list, when there is no other view.
void CameraController::SkipSeatViewsWithoutSeat() {
    if (!Car() || Car()->FirstPersonCameraPos) return;
    for (int skipped = 0; skipped < PresetCount() && ActivePreset().IsFirstPerson; ++skipped) StepPreset();
}

// None in a view from outside, and in a car without a seat.
const SceneObject* CameraController::Seat() const {
    return ActivePreset().IsFirstPerson ? Car()->FirstPersonCameraPos.Get() : nullptr;
}

Vec3 CameraController::TargetPoint() const {
    if (!Car()) return Object().Position();
    return Seat() ? Seat()->Position() : Car()->Object().TransformPoint(Car()->Bounds().Center());
}

// A trailer makes the train longer, and the camera stands back for it.
float CameraController::CarSize() const {
    if (!Car()) return 0;
    const TrailerController* trailer = Car()->ConnectedTrailer();
    return Car()->Size() + (trailer ? trailer->Size() : 0);
}

void CameraController::CentrePivots() {
    targetHorizontalRotation_ = targetVerticalRotation_ = 0;
    HorizontalRotation->SetLocalRotation(NoRotation);
    VerticalRotation->SetLocalRotation(NoRotation);
}

void CameraController::PlaceAtOnce() {
    if (ActivePreset().EnableRotation) CentrePivots();
    // localCameraPos_ is the rest position that CheckObstacles returns the mount to, so it has to
    // change together with the mount.
    localCameraPos_ = ActivePreset().GetLocalPosition(CarSize());
    rayDistance_ = glm::length(localCameraPos_);
    CameraParentTransform->SetLocalPosition(localCameraPos_);
    CameraParentTransform->SetLocalRotation(ActivePreset().GetLocalRotation(CarSize()));
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    SkipSeatViewsWithoutSeat();
    // Two moves at once would fight over the mount. The new one starts from the current
    // localCameraPos_, so breaking off the old one causes no jump.
    softMoveCameraTask_.Stop();
    softMoveCameraTask_ = StartTask(SoftMove(needCheckObstacles));
}

Task<> CameraController::SoftMove(bool needCheckObstacles) {
    const Vec3 position = ActivePreset().GetLocalPosition(CarSize());
    const Quat rotation = ActivePreset().GetLocalRotation(CarSize());
    const Vec3 startOffset = localCameraPos_ - position;
    const Quat startRotation = CameraParentTransform->LocalRotation();

    // The share still to go is kept apart from the pose, where rounding would stall it at high frame rates.
    for (float left = 1; left > 1e-5f;) {
        co_await EndOfFrame();
        // With a speed of 5 and frames of 0.02 s, each frame takes off 10 percent of what is left,
        // and the loop ends after about 110 frames. The clamp stops a very long frame from
        // overshooting: left becomes 0 and the mount lands on its target.
        left *= 1 - Clamp01(ChangeCameraSpeed * Time().Delta());
        localCameraPos_ = position + startOffset * left;
        rayDistance_ = glm::length(localCameraPos_) + DistanceToObstacle;
        CameraParentTransform->SetLocalPosition(localCameraPos_);
        CameraParentTransform->SetLocalRotation(Slerp(rotation, startRotation, left));
        // CheckObstacles returns false after putting the mount at its rest position, and only then
        // may the lean be added. In front of an obstacle it is skipped, as it would shift the
        // mount from the spot just found.
        if (!needCheckObstacles || !CheckObstacles()) LeanWithGForce();
    }
}

void CameraController::OnResetCar() {
    // A reset moves the car in one jump, so the root follows without easing. A view that the
    // player has turned by hand is left as it is.
    Object().SetPosition(TargetPoint());
    if (ActivePreset().EnableRotation && !СameraWasRotatedManually()) PlaceAtOnce();
}

void CameraController::OnPlayerFinish() {
    // Ends the work of LateUpdate; the soft move runs as a task of its own and has to be stopped
    // separately.
    raceFinished_ = true;
    softMoveCameraTask_.Stop();
    LogInfo("Race finished, camera motion should stop.");
    LogInfo("OnPlayerFinish on CameraController");
}

void CameraController::FixedUpdate(float) {
    if (!Car()) return;
    carSpeed_.Push(Car()->CurrentSpeed());
    // Needs the speed pushed just above, as the last two samples give the change over one physics
    // step. From 20 to 20.2 m/s with a GForceLerp of 0.5 and an earlier value of 0, this stores
    // 0.1.
    carSpeedDelta_.Push(Lerp(carSpeedDelta_.latest, carSpeed_.latest - carSpeed_.previous, ActivePreset().GForceLerp));
}

void CameraController::LateUpdate(float deltaTime) {
    if (!Car() || raceFinished_) return;
    if (ActivePreset().EnableRotation) AimPivots(deltaTime);
    MoveRoot(deltaTime);
    TurnPivots();
    UpdateFieldOfView(deltaTime);
    // The obstacle ray runs from the root to the mount in world space, so the root and the pivots
    // must have their places for this frame already. A running soft move does this step itself.
    if (!softMoveCameraTask_ && !CheckObstacles()) LeanWithGForce();
    shake_.Update(ActivePreset(), Car()->CurrentSpeed(), deltaTime, Service<Stage>().random);
}

void CameraController::AimPivots(float deltaTime) {
    if (UserControl && UserControl->ManualCameraRotation()) {
        // The first manual swing starts from the centred view, not from the automatic yaw.
        if (!СameraWasRotatedManually()) targetHorizontalRotation_ = targetVerticalRotation_ = 0;
        const Vec2 swing = UserControl->ViewDelta();
        targetHorizontalRotation_ += swing.x;
        targetVerticalRotation_ = glm::clamp(targetVerticalRotation_ - swing.y, ActivePreset().MinVerticalAngle,
                                             ActivePreset().MaxVerticalAngle);
        timerAfterMouseMove_ = DellayAfterMouseMove;
    } else if (СameraWasRotatedManually()) {
        // The wait before the automatic view returns runs down only while the car moves, so a
        // player in a standing car can look around for as long as they like.
        if (Car()->CurrentSpeed() > WalkingSpeed) timerAfterMouseMove_ -= deltaTime;
    } else {
        targetHorizontalRotation_ = AutomaticYaw();
        targetVerticalRotation_ = 0;
    }
}

// The view follows a share of a small slide, and all of a spin.
float CameraController::AutomaticYaw() const {
    const CarController& car = *Car();
    if (!IsMovingOverGround(car) || !car.VehicleIsGrounded()) return 0;
    // In reverse the view turns right round. The sign chooses the way it turns, by the side of the
    // car that the seat is on.
    if (car.CurrentGear() < 0) return Seat() && Seat()->LocalPosition().x > 0 ? -180 : 180;
    // Near standstill the slide angle is unsteady, so the last target is held.
    if (car.CurrentSpeed() <= WalkingSpeed) return targetHorizontalRotation_;
    const float slide = car.VelocityAngle();
    // With a multiplier of 0.5, a slide of 90 degrees gives 45, one of 135 gives 101.25, and one
    // of 180 gives the full 180.
    return Lerp(slide * ActivePreset().AdditionalRotationMultiplier, slide, InverseLerp(90, 180, std::abs(slide)));
}

float CameraController::SpeedShare() const {
    return Clamp01(carSpeed_.Shown(Time()) / FullEffectSpeed);
}

void CameraController::MoveRoot(float deltaTime) {
    const CameraPreset& preset = ActivePreset();
    // A negative multiplier counts as zero. With a multiplier of 2 at 50 m/s the root runs 1 m
    // ahead of its target point.
    const float lead = std::max(preset.VelocityMultiplier, 0.0f) * SpeedShare();
    Object().SetPose(TargetPoint() + Car()->Object().Forward() * lead,
                     Slerp(Object().Rotation(), RootRotationTarget(), preset.SetRotationSpeed * deltaTime));
}

Quat CameraController::RootRotationTarget() const {
    const CarController& car = *Car();
    if (!ActivePreset().EnableRotation) return NoRotation;
    if (Seat()) return Seat()->Rotation();
    if (ActivePreset().OnlyYRotation) return LookRotation(VectorExtentions::ZeroHeight(car.Object().Forward()));
    // In the air the view follows the path of flight instead of the body, which may be tumbling.
    // It needs real movement over the ground, because a car falling straight down would give no
    // heading.
    const bool isFlying = !car.VehicleIsGrounded() && car.CurrentSpeed() > WalkingSpeed && IsMovingOverGround(car);
    return isFlying ? LookRotation(car.RB().Velocity()) : LookRotation(car.Object().Forward(), UpOverGround(car));
}

void CameraController::TurnPivots() {
    const CameraPreset& preset = ActivePreset();
    // Unscaled time keeps the pivots turning at their normal pace when the game's time is slowed.
    const float share = preset.SetRotationSpeed * Time().UnscaledDelta();
    const float limit = preset.LookingBackLimitAngle;
    if (!preset.IsFirstPerson) {
        EaseLocalRotation(*HorizontalRotation, AngleAxis(targetHorizontalRotation_, UpAxis), share);
    } else {
        float& yaw = limitedHorizontalRotation_;
        if (std::abs(targetHorizontalRotation_) != limit) {
            // The driver's view turns no further than the limit: with 130 degrees, the 180 of
            // reverse gear stops at 130.
            yaw = Lerp(yaw, glm::clamp(targetHorizontalRotation_, -limit, limit), share);
        }
        HorizontalRotation->SetLocalRotation(AngleAxis(yaw, UpAxis));
        // The sideways shift grows with the yaw: half of it at half the limit, all of it at the
        // limit, and to the opposite side for a negative yaw.
        HorizontalRotation->SetLocalPosition({preset.LookingBackXOffset * yaw / limit, 0, 0});
    }
    EaseLocalRotation(*VerticalRotation, AngleAxis(targetVerticalRotation_, RightAxis), share);
}

void CameraController::UpdateFieldOfView(float deltaTime) {
    if (!MainCamera) return;
    const CameraPreset& preset = ActivePreset();
    const float nitrous = Car()->InBoost() ? Car()->CurrentAcceleration() : 0;
    // Views of 60 and 70 degrees, boosting at an acceleration of 0.5, give 65; a speed offset of
    // 10 at 50 m/s adds another 5.
    const float target = Lerp(preset.StandardFOV, preset.BoostFOV, nitrous) + preset.SpeedFOVOffset * SpeedShare();
    MainCamera->fieldOfView = Lerp(MainCamera->fieldOfView, target, preset.ChangeFovSpeed * deltaTime);
}

// Puts the mount at its shaken rest position, or in front of what hides the car from there. True for the latter.
bool CameraController::CheckObstacles() {
    constexpr float RayStart = 0.2f;  // m from the root
    if (ActivePreset().CheckObstacles) {
        const Vec3 root = Object().Position();
        const Vec3 direction = Normalized(CameraParentTransform->Position() - root);
        // The mount gives only the direction. The length comes from rayDistance_, so a mount
        // pulled in during the last frame does not shorten the ray and can return once the way is
        // free. Subtracting RayStart keeps the end at rayDistance_ from the root.
        const Ray ray{root + direction * RayStart, direction, rayDistance_ - RayStart};
        std::array<RaycastHit, 4> hits;
        for (const RaycastHit& hit : Service<Physics>().RaycastAll(ray, hits, ObstacleMask, Triggers::Ignore)) {
            // Colliders with a rigid body, such as the car's own, do not block the view.
            if (hit.body) continue;
            // Stops short of the surface, moved back from it towards the root.
            CameraParentTransform->SetPosition(MoveTowards(hit.point, root, DistanceToObstacle));
            return true;
        }
    }
    CameraParentTransform->SetLocalPosition(localCameraPos_ + shake_.Offset());
    return false;
}

void CameraController::LeanWithGForce() {
    const CameraPreset& preset = ActivePreset();
    if (!preset.EnableGForceOffset) return;
    const float speedDelta = carSpeedDelta_.Shown(Time());
    const float multiplier = speedDelta > 0 ? preset.AccelerationGForceMultiplier : preset.BrakeGForceMultiplier;
    // Speeding up moves the mount back, and braking, where the change is negative, moves it
    // forward: a change of 0.2 with a multiplier of 0.5 shifts it 0.1 back. It is relative to the
    // current position, so the mount must be placed anew before each call or the shifts would add
    // up.
    CameraParentTransform->SetLocalPosition(CameraParentTransform->LocalPosition() -
                                            ForwardAxis * speedDelta * multiplier);
}
