/*
 * Sets up a race between the player's car and one bot, and offers a few developer controls. Start
 * settles which car is selected, spawns the player's car with its finish line, then the bot's, and
 * last fits the player rig to PlayerCar1. Both cars come from BuildCar still inactive, so that
 * upgrades and a driver component are in place before activation. The selected car also decides
 * the finish distance and, outside the tutorial, the bot's car.
 */
#include "race/game_controller.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/text/culture.h"
#include "engine/ui/label.h"
#include "player/inventory_manager.h"
#include "player/items.h"
#include "player/preference_keys.h"
#include "player/selected_car_manager.h"
#include "race/bot/race_ai_control.h"
#include "race/finish_trigger.h"
#include "race/rig/initialize_player.h"
#include "race/user_ai_control.h"
#include "vehicle/car/car_controller.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/settings.h"
#include "vehicle/sounds/vehicle_sfx.h"

using namespace engine;

namespace Vantor {

void GameController::Start() {
    // The saved key counts by its presence alone, whatever value it holds.
    isTutorialActive = isTutorialActive || Service<Preferences>().HasKey(prefs::IsTutorialActive);
    // Has to precede the spawns, which read the selection back.
    if (isTutorialActive && tutorialPlayerCarSO) SelectedCarManager::Instance->SetSelectedCar(*tutorialPlayerCarSO);
    if (TimeScaleText) TimeScaleText->Object().SetActive(false);
    if (StartPositions.size() < 2) {
        return LogError("StartPositions array must have at least two elements for player and bot spawn points.");
    }
    SpawnPlayerCar();
    SpawnBotCar();
    UpdateSelectedCars();
    Service<Device>().SetKeepScreenAwake(true);
}

void GameController::SpawnPlayerCar() {
    const CarSO* record = SelectedCarManager::Instance->SelectedCar();
    if (!record || !record->CarTemplate) return LogWarning("No car is selected, or it has no template.");

    CarController& car = BuildCar(*record, *StartPositions[0]);
    auto& steering = car.Object().Add<UserAIControl>();
    steering.AIPath = userAIPath;
    steering.Aggressiveness = UserSteeringAggressiveness;
    car.Object().SetActive(true);

    PlayerCar1 = car;
    AllCars.push_back(car);
    // The distance follows the tier of the player's car, so without such a car neither finish line
    // is activated.
    SpawnFinishLine(record->Tier);
}

void GameController::SpawnBotCar() {
    const CarSO* record = BotCarRecord();
    if (!record || !record->CarTemplate) return LogWarning("There is no car for the bot, or it has no template.");

    CarController& car = BuildCar(*record, *StartPositions[1]);
    car.Gearbox.AutomaticGearBox = true;
    car.Object().Add<RaceAIControl>().AIPath = aiPath;
    if (SceneObject* nose = car.Object().Find("FinishTrigger")) {
        // FinishTrigger goes by the tag on the collider's object, so the bot's nose needs this one
        // for its finish to be registered as the enemy's.
        nose->tag = car_tags::Enemy;
    } else {
        LogWarning("FinishTrigger not found in bot car.");
    }
    car.Object().SetActive(true);
    PlayerCar2 = car;
}

void GameController::SpawnFinishLine(const std::string& carLevelRomNum) const {
    const bool quarterMile = carLevelRomNum == "I" || carLevelRomNum == "II";
    (quarterMile ? FinishQuarterMileTemplate : FinishHalfMileTemplate)->SetActive(true);
}

// Upgraded and on its start position, but still inactive.
CarController& GameController::BuildCar(const CarSO& record, const SceneObject& start) const {
    SceneObject& object = record.CarTemplate(GetWorld().Scenes().ActiveRoot());
    object.SetPose(start.Position(), start.Rotation());
    // The template must carry a CarController, as there is no fallback here.
    CarController& car = *object.Get<CarController>();
    ApplyUpgradeToCar(car, GetCarUpgradeData(record.name));
    if (auto* damage = object.Get<VehicleDamageController>()) damage->SetEnabled(EnableDamageController);
    return car;
}

const CarSO* GameController::BotCarRecord() const {
    if (isTutorialActive && tutorialBotCarSO) return tutorialBotCarSO;
    const CarSO* selected = SelectedCarManager::Instance->SelectedCar();
    if (!selected) return nullptr;
    // The first match may be the selected car itself. The returned pointer leads into allItems, so
    // it holds only as long as that list is not rebuilt.
    const auto rival = std::ranges::find(allItems->cars, selected->Tier, &CarSO::Tier);
    return rival == allItems->cars.end() ? nullptr : &*rival;
}

// Serves both cars: a bot in a car that the inventory holds gets the levels stored there, and in
// the tutorial both cars run every module at MaxLevel. A car that is not owned outside the
// tutorial keeps the default levels.
CarUpgradeData GameController::GetCarUpgradeData(const std::string& carName) const {
    CarUpgradeData levels;
    const OwnedCars& owned = InventoryManager::Instance->cars;
    if (isTutorialActive) {
        for (const auto module : UpgradeData::Modules) levels[module] = UpgradeData::MaxLevel;
    } else if (owned.contains(carName)) {
        LogInfo("Upgrade data found for {}.", carName);
        levels = owned.at(carName);
    } else {
        LogWarning("No upgrade data found for {}. Returning default upgrade data.", carName);
    }
    return levels;
}

void GameController::ApplyUpgradeToCar(CarController& car, const CarUpgradeData& upgradeData) const {
    // Read first, because ApplyUpgrades overwrites it and the readout shows both figures.
    const float baseTorque = car.Engine.MaxMotorTorque;
    // This object is itself the UpgradeTables, so multipliers changed on it apply in place of the
    // defaults.
    ApplyUpgrades(car, upgradeData, *this);
    if (torqueText) ShowUpgrade(car, upgradeData, baseTorque);
}

void GameController::ShowUpgrade(const CarController& car, const CarUpgradeData& levels, float baseTorque) const {
    const auto& culture = Service<Culture>();
    const auto number = [&](float value) { return culture.General(value); };
    const auto valueOrOff = [&](bool on, float value) { return on ? culture.Fixed(value, 2) : "Off"; };
    const EngineConfig& motor = car.Engine;
    // Tire friction and intake are shown as table factors, since the car holds just the values
    // they were multiplied into.
    torqueText->text = fmt::format(
        "Torque: {}/{}\nTurbo: {}\nGear Shift Time: {}\nMass: {}\nTire Friction: {}\nIntake Multiplier: {}\n"
        "Boost Power: {}\nBoost Amount: {}\nBackfire Probability: {}",
        number(motor.MaxMotorTorque), number(baseTorque), valueOrOff(motor.EnableTurbo, motor.TurboAdditionalTorque),
        number(car.Gearbox.ChangeUpGearTime), number(car.RB().Mass()), number(tireMultipliers.at(levels.t)),
        number(intakeMultipliers.at(levels.i)), valueOrOff(motor.EnableBoost, motor.BoostAdditionalPower),
        number(motor.BoostAmount), culture.Fixed(motor.ProbabilityBackfire, 2));
}

void GameController::UpdateSelectedCars() {
    if (PlayerCar1) Player1 = UpdateSelectedCar(Player1.Get(), *PlayerCar1);
}

InitializePlayer* GameController::UpdateSelectedCar(InitializePlayer* player, CarController& car) const {
    World& world = GetWorld();
    // An existing rig is reused, so switching cars fits the same one to the new car instead of
    // adding another.
    if (!player) player = Instantiate(PlayerRigTemplate(world), world.Scenes().ActiveRoot()).Get<InitializePlayer>();
    if (player->Initialize(&car)) {
        player->Object().name = "PlayerController_" + car.Object().name;
        LogInfo("Player for {} is initialized", car.Object().name);
    }
    return player;
}

float GameController::GetPlayerCarSpeed() const {
    return PlayerCar1 ? PlayerCar1->SpeedInHour() : 0;
}

float GameController::GetBotCarSpeed() const {
    return PlayerCar2 ? PlayerCar2->SpeedInHour() : 0;
}

void GameController::RestartScene() {
    GetWorld().Scenes().Reload();
}

void GameController::SetNextCar() {
    // Empty references would otherwise be picked as the next car. The index range further down
    // needs at least one entry, hence the check that follows.
    std::erase(AllCars, nullptr);
    if (AllCars.empty()) return LogWarning("There is no car to switch to.");
    if (PlayerCar1) {
        // Done before PlayerCar1 changes, while the old car can still be reached through it.
        if (auto* sounds = PlayerCar1->VehicleSFX()) sounds->RemoveStudioListiner();
    }
    const auto current = std::find(AllCars.begin(), AllCars.end(), PlayerCar1);
    // A current car that is not in the list gives -1, so the next index is 0, the first car.
    const int index = !PlayerCar1 ? 0 : current == AllCars.end() ? -1 : static_cast<int>(current - AllCars.begin());
    // From the last of three cars, index 2, this asks for 3, which Repeat brings back into 0 to 2.
    PlayerCar1 = AllCars[MathExtentions::Repeat(index + 1, 0, static_cast<int>(AllCars.size()) - 1)];
    UpdateSelectedCars();
}

void GameController::ChangeTimeScale(float delta) {
    float& scale = GetWorld().Time().timeScale;
    // The reference writes straight to the world's clock. The limits keep time from stopping or
    // running backwards: 0.2 with a delta of -0.5 ends at 0.1.
    scale = std::clamp(scale + delta, 0.1f, 2.0f);
    if (!TimeScaleText) return;
    // Repeated float steps may land a hair off 1, and an exact comparison would then leave the
    // label on at normal speed.
    TimeScaleText->Object().SetActive(!Approximately(scale, 1));
    TimeScaleText->text = "Time scale: " + Service<Culture>().General(scale);
}

}  // namespace Vantor
