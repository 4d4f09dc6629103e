/*
 * Turns a player's input actions into control values and commands for the bound car. Initialize
 * creates the action collection, subscribes to it and installs this object as the car's control
 * unless a bot drives; Uninitialize takes both back. The action callbacks write fields that are
 * read through the getters, while race events set the pedals and the handbrake. Update eases the
 * steering and decides whether the view is being swung.
 */
#include "race/rig/car_controller_input.h"

#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "race/bot/positioning_ai_control.h"
#include "race/game_controller.h"
#include "race/race_manager.h"
#include "race/rig/car_input_actions.h"
#include "race/rig/player_controller.h"
#include "services/developer_mode.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/settings.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr float ResetDelay = 2.5f;              // s after the race
constexpr float LeastSquaredViewDelta = 0.05f;  // below this the mouse or stick counts as resting
constexpr float TimeScaleStep = 0.1f;

}  // namespace

// The base class binds the vehicle first, because the steps below ask Car() for it.
bool CarControllerInput::Initialize(VehicleController* vehicle) {
    InitializePlayer::Initialize(vehicle);
    CreateActions();
    BindActions();
    if (CarController* car = Car()) {
        carLighting_ = car->Object().Get<CarLighting>();
        // A car driven by the AI keeps its own control. The actions are bound all the same, so
        // gears, lamps and view still answer to the player.
        const bool botDrives = dynamic_cast<PositioningAIControl*>(car->Object().Get<ICarControl>()) != nullptr;
        if (!botDrives) car->SetCarControl(this);
    }
    return IsInitialized();
}

void CarControllerInput::Uninitialize() {
    // Another control may have been installed since, and that one must stay.
    if (Car() && Car()->CarControl() == this) Car()->SetCarControl(nullptr);
    carLighting_ = nullptr;
    ReleaseActions();
    InitializePlayer::Uninitialize();
}

void CarControllerInput::OnDestroy() {
    ReleaseActions();
}

void CarControllerInput::CreateActions() {
    auto* game = GameController();
    const bool splitScreen = Vantor::GameController::SplitScreen && game;
    // Outside split screen the player always counts as the first; in split screen the bound car
    // decides.
    isFirstPlayer_ = !splitScreen || game->PlayerCar1 == Car();
    if (isFirstPlayer_) {
        playerInputActions_ = std::make_unique<P1Input>(GetWorld());
    } else {
        playerInputActions_ = std::make_unique<P2Input>(GetWorld());
    }
    // Pairing comes before Enable, so the collection starts listening with its devices already
    // set.
    if (splitScreen) PairSplitScreenDevices();
    playerInputActions_->Enable();
}

void CarControllerInput::PairSplitScreenDevices() {
    // Both players get the keyboard, but only the first gets the mouse.
    PairWithDevice({DeviceKind::Keyboard});
    if (isFirstPlayer_) PairWithDevice({DeviceKind::Mouse});
    const auto& gamepads = Service<Input>().Gamepads();
    const int number = isFirstPlayer_ ? GamepadP1no : GamepadP2no;
    // Numbers count from 1 and the list from 0: with two gamepads, 2 picks index 1, while 0 or 3
    // pairs none.
    if (number >= 1 && number <= std::ssize(gamepads)) PairWithDevice({DeviceKind::Gamepad, gamepads[number - 1].id});
}

void CarControllerInput::PairWithDevice(InputDevice device) {
    if (!user_) user_.emplace();
    user_->push_back(device);
    // The whole list is assigned again after each addition, not just the new device.
    if (playerInputActions_) playerInputActions_->devices() = user_;
}

// The pedal, steering, handbrake, reset, restore and enter actions stay unheard: the race does the driving.
void CarControllerInput::BindActions() {
    const auto action = [this](std::string_view name) { return playerInputActions_->FindAction(name, true); };
    // Listening to canceled as well lets a release write its value over the last one held.
    const auto follow = [&](std::string_view name, const Event<const ActionContext&>::Handler& handler) {
        action(name)->started.Subscribe(this, handler);
        action(name)->performed.Subscribe(this, handler);
        action(name)->canceled.Subscribe(this, handler);
    };
    const auto onPress = [&](std::string_view name, void (CarControllerInput::*command)()) {
        // Only started is heard, so the performed phase of the same press does not run the command
        // again. The command is captured by value because the handler outlives this call.
        action(name)->started.Subscribe(this, [this, command](const ActionContext&) { (this->*command)(); });
    };

    onPress("NextGear", &CarControllerInput::NextGear);
    onPress("PrevGear", &CarControllerInput::PrevGear);
    onPress("Lights", &CarControllerInput::SwitchLights);
    onPress("LeftTurnSignal", &CarControllerInput::SwitchLeftTurnSignal);
    onPress("RightTurnSignal", &CarControllerInput::SwitchRightTurnSignal);
    onPress("Alarm", &CarControllerInput::SwitchAlarm);
    onPress("ChangeView", &CarControllerInput::ChangeView);
    onPress("ConnectTrailer", &CarControllerInput::ConnectTrailer);
    follow("Pitch", [this](const ActionContext& context) { pitch_ = context.value.x; });
    follow("ViewDelta", [this](const ActionContext& context) {
        viewDelta_ = context.value;
        // UpdateCameraRotation needs the source, since a stick swings the view without the mouse
        // button.
        viewDeltaFromGamepad_ = context.device == DeviceKind::Gamepad;
    });
    action("Boost")->started.Subscribe(this, [this](const ActionContext&) { boost_ = true; });
    action("Boost")->canceled.Subscribe(this, [this](const ActionContext&) { boost_ = false; });
}

// Disabling first lets go of whatever is held; the subscriptions end with the collection.
void CarControllerInput::ReleaseActions() {
    if (playerInputActions_) playerInputActions_->Disable();
    playerInputActions_.reset();
    // On mobile platforms the paired devices are kept when the collection goes.
    if (!GameSettings::IsMobilePlatform(GetWorld())) user_.reset();
}

void CarControllerInput::OnSetPause(bool paused) {
    // A pause can come while no car is bound, when there is no collection to switch.
    if (!playerInputActions_) return;
    if (paused) {
        playerInputActions_->Disable();
    } else {
        playerInputActions_->Enable();
    }
}

void CarControllerInput::NextGear() {
    if (Car()) Car()->NextGear();
}

void CarControllerInput::PrevGear() {
    if (Car()) Car()->PrevGear();
}

void CarControllerInput::SwitchLights() {
    if (carLighting_) carLighting_->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() {
    if (carLighting_) carLighting_->TurnsEnable(TurnsStates::Left);
}

void CarControllerInput::SwitchRightTurnSignal() {
    if (carLighting_) carLighting_->TurnsEnable(TurnsStates::Right);
}

void CarControllerInput::SwitchAlarm() {
    if (carLighting_) carLighting_->TurnsEnable(TurnsStates::Alarm);
}

void CarControllerInput::ConnectTrailer() {
    if (Car()) Car()->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (Vehicle()) Vehicle()->RestoreVehicle();
}

void CarControllerInput::TryExitFromCar() {
    if (auto* rig = Object().GetInParents<PlayerController>()) rig->ExitFromCar();
}

void CarControllerInput::Start() {
    const auto& race = RaceManager::Instance;
    if (!race) return;
    race->OnRaceStart.Subscribe(this, &CarControllerInput::OnRaceStart);
    race->OnPlayerFinish.Subscribe(this, &CarControllerInput::OnPlayerFinish);
    // The reset waits for the end of the race, not for this player's finish.
    race->OnRaceFinish.Subscribe(this, [this] { StartTask(ResetAfterRace()); });
}

void CarControllerInput::OnRaceStart() {
    isRacing_ = true;
    handBrake_ = false;
    // Full throttle is set once here and holds until the finish or a call of SetAcceleration.
    acceleration_ = 1;
}

void CarControllerInput::OnPlayerFinish() {
    isRacing_ = false;
    handBrake_ = true;
    acceleration_ = 0;
    // Full brake joins the handbrake to bring the car to a stand after the finish.
    brakeReverse_ = 1;
}

Task<> CarControllerInput::ResetAfterRace() {
    co_await Seconds(ResetDelay);
    ResetCar();
}

void CarControllerInput::Update(float deltaTime) {
    // At the default 10 per second, a frame of 0.02 s moves the wheel by 0.2, so going from 0 to 1
    // takes five frames. A value from SetHorizontal is drawn back to TargetHorizontal in the same
    // way.
    horizontal_ = MoveTowards(horizontal_, TargetHorizontal, HorizontalChangeSpeed * deltaTime);
    UpdateCameraRotation();
    // Only the first player reads these keys, so in split screen one press does not act twice.
    if (isFirstPlayer_ && Service<DeveloperMode>().enabled) ReadDeveloperKeys();
}

void CarControllerInput::UpdateCameraRotation() {
    const Input& input = Service<Input>();
    if (const Mouse* mouse = input.GetMouse()) {
        const bool needsButton = RotateCameraWithMousePressed && !viewDeltaFromGamepad_;
        // The limit applies to the squared length: a delta of (0.2, 0) gives 0.04 and rests, while
        // (0.3, 0) gives 0.09 and swings the view.
        manualCameraRotation_ = needsButton ? mouse->leftButton : SquaredLength(viewDelta_) > LeastSquaredViewDelta;
        return;
    }
    // Touch is looked at only when there is no mouse.
    rotationTouch_.Update(input, Service<Ui>());
    const std::optional<int> finger = rotationTouch_.Finger();
    manualCameraRotation_ = finger.has_value();
    // Without a finger the last delta stays in place, so ManualCameraRotation has to tell whether
    // it counts.
    if (const Touch* touch = finger ? input.FindTouch(*finger) : nullptr) viewDelta_ = touch->delta;
}

void CarControllerInput::ReadDeveloperKeys() {
    auto* game = GameController();
    if (!game) return;
    const Input& input = Service<Input>();
    if (input.WasPressed(Key::F3)) game->RestartScene();
    if (input.WasPressed(Key::N) && !Vantor::GameController::SplitScreen) game->SetNextCar();
    if (input.WasPressed(Key::Equals)) game->ChangeTimeScale(TimeScaleStep);
    if (input.WasPressed(Key::Minus)) game->ChangeTimeScale(-TimeScaleStep);
}
