#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "garage/cars/car_modules.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

class SelectedCarManager;

// The upgrade screen. It shows one module of the selected car at a time, and sells its next level for Credits, or for
// Gold when the Credits do not suffice.
class UpgradeManager : public engine::Component {
public:
    const UpgradeData* upgradeData = nullptr;
    engine::Ref<SelectedCarManager> selectedCarManager;
    // In module order. Each has an image on itself and a label below it.
    std::vector<engine::Ref<engine::SceneObject>> upgradeIndicators;
    UpgradeData::Module currentModule = UpgradeData::Module::Body;

    engine::Ref<engine::Label> moduleNameText;
    engine::Ref<engine::Label> moduleLevelText;
    engine::Ref<engine::Slider> moduleLevelSlider;
    engine::Ref<engine::Label> upgradeCostText;
    engine::Ref<engine::Image> moduleIconImage;
    engine::Ref<engine::Label> moduleDescriptionText;
    engine::Ref<engine::Image> currencyIconImage;
    std::string creditsIconSprite;
    std::string goldIconSprite;
    engine::Ref<engine::Button> upgradeButton;

    bool useGold = false;  // the price on show is in Gold

    void OnEnable() override;

    void SelectModule(int moduleIndex);
    // Pays in the currency on show.
    void UpgradeModule();
    const UpgradeData::UpgradeCost* GetUpgradeCost(UpgradeData::Module module, int tierLevel) const;

private:
    void UpdateUI();
    void ShowModule();
    void ShowPrice();
    void UpdateModuleIndicators();
    CarUpgradeData* FindRecord() const;
    void SaveModuleLevels();

    CarModules car_;
};
