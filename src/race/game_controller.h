#pragma once

#include <string>
#include <vector>

#include "race/car_upgrades.h"
#include "vehicle/singleton.h"

namespace engine {
class Label;
}
class InitializePlayer;
struct AllItems;
struct CarSO;

namespace Vantor {

class AIPath;

// The race's set-up: in the scene's first frame it puts the player's car and a bot's on the grid and builds the rig.
class GameController : public Singleton<GameController>, public UpgradeTables {
public:
    static constexpr bool SplitScreen = false;

    // Both inactive until the set-up activates one.
    engine::Ref<engine::SceneObject> FinishQuarterMileTemplate;
    engine::Ref<engine::SceneObject> FinishHalfMileTemplate;
    std::vector<engine::Ref<engine::SceneObject>> StartPositions;  // the player's, then the bot's
    engine::Ref<AIPath> aiPath;
    engine::Ref<AIPath> userAIPath;
    float UserSteeringAggressiveness = 1;
    bool EnableDamageController = true;

    const AllItems* allItems = nullptr;
    bool isTutorialActive = false;  // the saved flag also sets it
    const CarSO* tutorialPlayerCarSO = nullptr;
    const CarSO* tutorialBotCarSO = nullptr;

    // Developer readouts, both optional.
    engine::Ref<engine::Label> torqueText;
    engine::Ref<engine::Label> TimeScaleText;

    std::vector<engine::Ref<CarController>> AllCars;  // what SetNextCar goes through
    engine::Ref<InitializePlayer> Player1;
    engine::Ref<CarController> PlayerCar1;
    engine::Ref<CarController> PlayerCar2;  // the bot's

    // Before the race flow and the hints, which read the cars in their own first frame.
    int Order() const override { return -50; }
    void Start() override;

    // In the display unit; 0 when there is no such car.
    float GetPlayerCarSpeed() const;
    float GetBotCarSpeed() const;
    // The tutorial's rival, or else the first car of the selected one's tier. Null when there is none.
    const CarSO* BotCarRecord() const;
    CarUpgradeData GetCarUpgradeData(const std::string& carName) const;
    void ApplyUpgradeToCar(CarController& car, const CarUpgradeData& upgradeData) const;

    // The steps of the set-up, in the order it takes them.
    void SpawnPlayerCar();
    void SpawnBotCar();
    void SpawnFinishLine(const std::string& carLevelRomNum) const;
    void UpdateSelectedCars();
    InitializePlayer* UpdateSelectedCar(InitializePlayer* player, CarController& car) const;

    // Developer aids.
    void RestartScene();
    void SetNextCar();
    void ChangeTimeScale(float delta);

private:
    CarController& BuildCar(const CarSO& record, const engine::SceneObject& start) const;
    void ShowUpgrade(const CarController& car, const CarUpgradeData& levels, float baseTorque) const;
};

}  // namespace Vantor
