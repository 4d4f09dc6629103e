/*
 * Runs the upgrade screen for the selected car: it shows one module with its price, marks the
 * modules that can be raised, and buys the next level. OnEnable loads the levels and tier into
 * car_, a working copy from which the screen is drawn. ShowPrice settles the currency in useGold,
 * and UpgradeModule charges in that currency, raises the level in the copy, writes it back through
 * SaveModuleLevels and redraws.
 */
#include "garage/cars/upgrade_manager.h"

#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/inventory_manager.h"
#include "player/items.h"
#include "player/names.h"
#include "player/selected_car_manager.h"

using namespace engine;

namespace {

constexpr Color MaxedIndicator = Color::FromBytes(0, 128, 7);
constexpr Color AffordableIndicator = Color::FromBytes(255, 151, 0);

int Balance(const char* currency) {
    return InventoryManager::Instance->GetCurrencyAmount(currency);
}

}  // namespace

void UpgradeManager::OnEnable() {
    selectedCarManager = SelectedCarManager::Instance;
    car_.LoadModuleLevels(selectedCarManager->SelectedCar());
    car_.SetCarTierLevel(selectedCarManager->SelectedCar());
    currentModule = UpgradeData::Module::Body;
    UpdateUI();
}

// The index is a place in UpgradeData::Modules, the same order that upgradeIndicators follows.
void UpgradeManager::SelectModule(int moduleIndex) {
    currentModule = UpgradeData::Modules.at(moduleIndex);
    UpdateUI();
}

const UpgradeData::UpgradeCost* UpgradeManager::GetUpgradeCost(UpgradeData::Module module, int tierLevel) const {
    return upgradeData->FindCost(module, tierLevel);
}

void UpgradeManager::UpdateUI() {
    ShowModule();
    ShowPrice();
    UpdateModuleIndicators();
}

void UpgradeManager::ShowModule() {
    const auto& terms = Service<Translations>();
    const std::string_view name = UpgradeData::NameOf(currentModule);
    if (const UpgradeData::ModuleInfo* info = upgradeData->FindInfo(currentModule)) {
        moduleNameText->text = terms.Translate(fmt::format("Upgrade/Modules/{}", name));
        moduleDescriptionText->text = terms.Translate(fmt::format("Upgrade/Modules/{}_Desc", name));
        moduleIconImage->picture = info->icon;
    } else {
        moduleNameText->text = name;
    }

    const int level = car_.LevelOf(currentModule);
    moduleLevelText->text = terms.Translate("Upgrade/moduleLevelText") + std::to_string(level);
    moduleLevelSlider->SetValue(static_cast<float>(level));
}

void UpgradeManager::ShowPrice() {
    const auto price = car_.NextPrice(*upgradeData, currentModule);
    if (!price) {
        const bool maxed = car_.IsMaxed(currentModule);
        upgradeCostText->text = maxed ? Service<Translations>().Translate("Upgrade/MaxLevelText") : "N/A";
        upgradeButton->interactable = false;
        return;
    }

    const bool hasCredits = Balance(items::Credits) >= price->credits;
    // Credits come first and gold is the fallback. For a price of 5000 Credits or 20 gold, a
    // player with 3000 Credits and 50 gold is shown the gold price; with 10 gold, the Credits
    // price appears and the button is off.
    const bool inGold = !hasCredits && Balance(items::Gold) >= price->gold;
    const auto& culture = Service<Culture>();
    upgradeCostText->text = inGold ? culture.Grouped(price->gold) + " золота" : "$" + culture.Grouped(price->credits);
    currencyIconImage->picture = inGold ? goldIconSprite : creditsIconSprite;
    upgradeButton->interactable = hasCredits || inGold;
    if (upgradeButton->interactable) useGold = inGold;
}

void UpgradeManager::UpdateModuleIndicators() {
    const int credits = Balance(items::Credits);
    for (size_t i = 0; i < upgradeIndicators.size(); ++i) {
        // Indicator i stands for module i, so there may be no more indicators than modules.
        // Affordable here means in Credits alone: a module payable only in gold gets no mark.
        const UpgradeData::Module module = UpgradeData::Modules.at(i);
        const bool maxed = car_.IsMaxed(module);
        SceneObject& indicator = *upgradeIndicators[i];
        indicator.SetActive(maxed || car_.IsAffordable(*upgradeData, module, credits));
        indicator.GetInChildren<Label>()->text = maxed ? "MAX" : " + ";
        indicator.Get<Image>()->color = maxed ? MaxedIndicator : AffordableIndicator;
    }
}

void UpgradeManager::UpgradeModule() {
    // Asked before the price, since NextPrice gives none both at the top level and for missing
    // costs, and the messages differ.
    if (car_.IsMaxed(currentModule)) return LogInfo("Максимальный уровень достигнут");
    const auto price = car_.NextPrice(*upgradeData, currentModule);
    if (!price) return LogError("Данные стоимости не найдены");
    // Nothing is charged unless a record exists to receive the new level.
    if (!FindRecord()) return;

    // Kept aside because UpdateUI may choose another currency before the last log line.
    const bool inGold = useGold;
    const char* currency = inGold ? items::Gold : items::Credits;
    const int amount = inGold ? price->gold : price->credits;
    // The balance may have fallen since the price was drawn; UpdateUI then chooses the currency
    // anew.
    if (Balance(currency) < amount) {
        LogInfo("Недостаточно {}", inGold ? "золота" : "наличных");
        return UpdateUI();
    }

    InventoryManager::Instance->RemoveItem(currency, amount);
    ++car_.moduleLevels.value()[currentModule];
    SaveModuleLevels();
    UpdateUI();
    LogInfo("Улучшение выполнено за {}", inGold ? "золото" : "наличные");
}

// The store's levels of the selected car; null, with an error line, when there are none.
CarUpgradeData* UpgradeManager::FindRecord() const {
    const CarSO* car = selectedCarManager->SelectedCar();
    OwnedCars& owned = InventoryManager::Instance->cars;
    if (!car) {
        ReportNoSelectedCar();
    } else if (!owned.contains(car->name)) {
        LogError("Данные машины не найдены в InventoryManager");
    } else {
        return &owned.at(car->name);
    }
    return nullptr;
}

// Overwrites the whole record with the working copy, so the selected car must still be the one
// that OnEnable loaded. The record is looked up anew after the payment.
void UpgradeManager::SaveModuleLevels() {
    CarUpgradeData* record = FindRecord();
    if (!record) return;
    *record = *car_.moduleLevels;
    InventoryManager::Instance->SaveCars();
}
