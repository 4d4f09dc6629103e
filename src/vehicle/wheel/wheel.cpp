/*
 * Drives one physics wheel on a vehicle's behalf and turns what it reports into slip, grip,
 * temperature and suspension travel. Commands from the setters are stored or passed on, and each
 * physics step measures the contact first, because grip and the anti-roll force are worked out
 * from those readings. The model is moved separately after the frame's update, and only while the
 * vehicle is visible. Death switches the wheel off and turns the model into a loose body; a
 * restore reverses both from the pose remembered in Awake.
 */
#include "vehicle/wheel/wheel.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/ground/ground_detection.h"
#include "vehicle/ground/ground_entity.h"

using namespace engine;

namespace Vantor {
namespace {

constexpr PhysicsWheel::SubSteps TyreSubSteps{.speedThreshold = 40, .below = 100, .above = 20};
constexpr float TemperatureChangeSpeed = 0.1f;  // 1/s
// The share of side grip that is left once the normalised forward slip reaches 2.
constexpr float SideGripInWheelspin = 0.3f;
constexpr float AntiRollPerKilogram = 3;  // N, for a bar of 1 and the whole travel
constexpr float ViewSmoothing = 0.3f;     // per frame
constexpr float SpinPerRpm = 6.28f;       // degrees a second

}  // namespace

void Wheel::Awake() {
    vehicle_ = Object().GetInParents<VehicleController>();
    if (!vehicle_) {
        LogError("[Wheel] Parents without CarController");
        // The other methods use the vehicle without checking it, so a wheel without one must not
        // live on.
        return Destroy();
    }
    physicsWheel_ = Object().Get<engine::PhysicsWheel>();
    physicsWheel_->subSteps = TyreSubSteps;
    MoveableDO::Awake();
    RememberView();
    // Gives the wheel a ground config before its first step, since AdaptGrip and
    // CurrentGroundConfig read it unchecked.
    ClearContact();
    vehicle_->AfterResetVehicleAction.Subscribe(this, &Wheel::OnResetAction);
    suspensionPos_ = prevSuspensionPos_ = MeasureSuspension();
}

void Wheel::RememberView() {
    if (!WheelView) return;
    initialParent_ = WheelView->Parent();
    viewInitialPos_ = WheelView->LocalPosition();
    viewInitialRot_ = WheelView->LocalRotation();
    for (const auto& child : WheelView->Children()) viewChilds_.push_back({*child, child->LocalRotation()});
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    if (DriveWheel || forceSetTroque) physicsWheel_->motorTorque = motorTorque;
}

void Wheel::SetBrakeTorque(float brakeTorque) {
    // Foot brake and handbrake share this one command, so the last setter called decides. It
    // reaches the physics wheel in RampBrake, not here.
    currentBrakeTorque_ = MaxBrakeTorque * brakeTorque;
}

void Wheel::SetHandBrake(bool handBrake) {
    // Releasing the handbrake, or pulling it on a wheel without one, commands zero.
    SetBrakeTorque(HandBrakeWheel && handBrake ? 1 : 0);
}

void Wheel::SetSteerAngle(float steerAngle) {
    if (IsSteeringWheel()) physicsWheel_->steerAngle = SteerPercent * steerAngle;
}

void Wheel::SetDamage(float damage) {
    if (IsDead()) return;
    MoveableDO::SetDamage(damage);
    // Guards the division below.
    if (InitHealth() <= 0) return;
    // The tilt grows with each hit: with 100 initial health and a limit of 5 degrees, a hit of 20
    // adds 1 degree to what is already there.
    const Quat tilt = AngleAxis(MaxVisualDamageAngle * damage / InitHealth(), UpAxis);
    for (const ViewChild& child : viewChilds_) {
        if (child.object) child.object->SetLocalRotation(child.object->LocalRotation() * tilt);
    }
}

void Wheel::DoDeath() {
    ClearContact();
    // ClearContact leaves the last hit in place for jumps, so a dead wheel has to drop it here.
    hit_ = {};
    SetEnabled(false);
    physicsWheel_->SetEnabled(false);
    if (!WheelView) return;
    // Taken while the model still hangs on the vehicle, so that it flies off with the speed of
    // that point, including the vehicle's turning.
    const Vec3 velocity = vehicle_->RB().PointVelocity(WheelView->Position());
    WheelView->Detach();
    if (auto* collider = WheelView->Get<Collider>()) collider->SetEnabled(true);
    auto& body = WheelView->Add<RigidBody>();
    body.SetMass(physicsWheel_->mass);
    body.SetVelocity(velocity);
}

void Wheel::RestoreObject() {
    MoveableDO::RestoreObject();
    // A different parent means the model has been detached. A wheel that was only damaged skips
    // this and just gets its children's rotations back.
    if (WheelView && initialParent_ && WheelView->Parent() != initialParent_.Get()) {
        if (auto* body = WheelView->Get<RigidBody>()) body->Destroy();
        if (auto* collider = WheelView->Get<Collider>()) collider->SetEnabled(false);
        WheelView->SetParent(*initialParent_);
        WheelView->SetLocalPosition(viewInitialPos_);
        WheelView->SetLocalRotation(viewInitialRot_);
    }
    for (const ViewChild& child : viewChilds_) {
        if (child.object) child.object->SetLocalRotation(child.initialRotation);
    }
    physicsWheel_->subSteps = TyreSubSteps;
    physicsWheel_->StopSpinning();
    physicsWheel_->SetEnabled(true);
    SetEnabled(true);
}

void Wheel::OnResetAction() {
    ClearContact();
    physicsWheel_->StopSpinning();  // or the stopped vehicle would lurch off as it lands
}

void Wheel::ClearContact() {
    slip_ = {};
    ground_ = GroundDetection::GetDefaultGroundConfig(GetWorld());
}

void Wheel::FixedUpdate(float step) {
    if (const WheelHit* hit = physicsWheel_->GroundHit()) {
        MeasureContact(*hit);
    } else {
        ClearContact();
        // In the air the spring counts as fully extended in both readings, so the difference
        // between them is 0 as well.
        suspensionPos_ = prevSuspensionPos_ = 0;
    }
    // Going from cold to hot takes 10 s of unbroken slipping, and cooling down takes as long.
    temperature_ = MoveTowards(temperature_, HasForwardSlip() || HasSideSlip() ? 1 : 0, TemperatureChangeSpeed * step);
    AdaptGrip();
    RampBrake(step);
    ResistRoll();
}

void Wheel::MeasureContact(const WheelHit& hit) {
    hit_ = hit;
    // Averaging with the previous value halves an old slip at each step: from 0, a steady slip of
    // 0.4 reads 0.2, then 0.3, then 0.35.
    slip_.forward = (slip_.forward + std::abs(hit.forwardSlip)) / 2;
    slip_.sideways = (slip_.sideways + std::abs(hit.sidewaysSlip)) / 2;
    slip_.forwardNormalized = slip_.forward / physicsWheel_->forwardFriction.extremumSlip;
    slip_.sidewaysNormalized = slip_.sideways / physicsWheel_->sidewaysFriction.extremumSlip;

    const IGroundEntity* entity = hit.collider ? GroundDetection::GetGroundEntity(hit.collider->Object()) : nullptr;
    ground_ = entity ? entity->GetGroundConfig(hit.point) : GroundDetection::GetDefaultGroundConfig(GetWorld());
    prevSuspensionPos_ = std::exchange(suspensionPos_, MeasureSuspension());
}

float Wheel::MeasureSuspension() const {
    const float top = physicsWheel_->center.y;
    // With the centre at 0 and a travel of 0.2, a hub at -0.05 gives 0.75, so three quarters
    // compressed.
    return InverseLerp(top - physicsWheel_->suspension.distance, top, LocalPosition().y);
}

void Wheel::AdaptGrip() {
    // Wheelspin costs side grip: full at a normalised slip of 1, 0.65 at 1.5 and 0.3 at 2.
    const float sideGrip = Lerp(SideGripInWheelspin, 1.0f, 2 - slip_.forwardNormalized);
    physicsWheel_->forwardFriction.stiffness = ground_->WheelStiffness;
    physicsWheel_->sidewaysFriction.stiffness = ground_->WheelStiffness * sideGrip;
}

// The brake builds up gradually and lets go at once.
void Wheel::RampBrake(float step) {
    float& applied = physicsWheel_->brakeTorque;
    // With a BrakeSpeed of 2 and a step of 0.02 s, 4% of the remaining gap closes per step: toward
    // 1000 N m from rest that is 40, then 78.4.
    applied =
        currentBrakeTorque_ <= applied ? currentBrakeTorque_ : Lerp(applied, currentBrakeTorque_, BrakeSpeed * step);
}

void Wheel::ResistRoll() {
    if (!AntiRollWheel || !IsGrounded()) return;
    // Measured afresh: the paired wheel may not have had its step yet, and a stale reading would roll the body.
    const float paired = AntiRollWheel->IsGrounded() ? AntiRollWheel->MeasureSuspension() : 0;
    RigidBody& body = vehicle_->RB();
    // The more compressed wheel pushes the body up and the other pulls it down. At 0.8 against
    // 0.4, a bar of 1 and 1500 kg make 1800 N.
    const float force = (suspensionPos_ - paired) * AntiRollBar * AntiRollPerKilogram * body.Mass();
    body.AddForceAtPosition(Object().Up() * force, Object().Position());
}

void Wheel::LateUpdate(float deltaTime) {
    if (!WheelView || !vehicle_->VehicleIsVisible()) return;
    const Vec3 position = Lerp(WheelView->LocalPosition(), LocalPosition(), ViewSmoothing);
    const Quat carrier = AngleAxis(Camber(), ForwardAxis) * physicsWheel_->LocalPose().rotation;
    WheelView->SetLocalPosition(position);
    // The spin goes on the right, so the model turns about its own axle after camber and steering.
    // The hub gets the same carrier without it.
    WheelView->SetLocalRotation(carrier * Spin(deltaTime));
    if (!WheelHub) return;
    WheelHub->SetLocalPosition(position);
    WheelHub->SetLocalRotation(carrier);
}

Quat Wheel::Spin(float deltaTime) {
    // Wrapped at a full turn, so the angle keeps its precision however long the wheel rolls.
    currentRotateAngle_ = std::fmod(currentRotateAngle_ + RPM() * deltaTime * SpinPerRpm, 360.0f);
    return AngleAxis(currentRotateAngle_, RightAxis);
}

float Wheel::Camber() const {
    const float x = Object().LocalPosition().x;
    if (DependentSuspension && AntiRollWheel) {
        const float side = AntiRollWheel->Object().LocalPosition().x <= x ? 1 : -1;
        // Both wheels of a rigid axle lean the same way, as the side and the difference change
        // sign together. At 0.8 against 0.4 and a maximum of 10, each leans by 2 degrees.
        return side * MaxSuspensionWheelAngle * (suspensionPos_ - AntiRollWheel->suspensionPos_) / 2;
    }
    // An independent wheel is upright at half travel and leans by half the maximum at either end,
    // mirrored between left and right.
    return Sign(x) * MaxSuspensionWheelAngle * (suspensionPos_ - 0.5f);
}

}  // namespace Vantor
