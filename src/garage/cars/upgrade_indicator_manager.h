#pragma once

#include "engine/scene/scene_object.h"
#include "garage/cars/car_modules.h"

namespace engine {
class Label;
}

// The badge on the upgrade button: how many modules of the selected car the player's Credits can raise.
// A purchase is announced before its level is written, so keep this disabled while the upgrade screen is open.
class UpgradeIndicatorManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> garageUpgradeButtonIndicator;
    engine::Ref<engine::Label> indicatorText;
    const UpgradeData* upgradeData = nullptr;
    const CarSO* selectedCar = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void OnCarSelected(const CarSO& car);
    engine::Task<> DelayedCheckAvailableUpgrades();
    void ReloadOnCurrencyChanged();
    void LoadModuleLevels();
    void CheckAvailableUpgrades();

    CarModules car_;
};
