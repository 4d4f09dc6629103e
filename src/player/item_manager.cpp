/*
 * Looks up catalogue records by asset name and picks the text and picture that stand for them on
 * screen. The class of a record decides which field or translation group is used, so a new kind of
 * item needs a branch in both getters. The catalogue pointer must be set before the first lookup.
 */
#include "player/item_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "engine/text/translations.h"

using namespace engine;

void ItemManager::Awake() {
    RegisterPersistent(Instance, *this);
}

const DataAsset* ItemManager::GetItemByFileName(std::string_view filename) const {
    const DataAsset* item = allItems->Find(filename);
    if (!item) LogWarning("Item not found: {}", filename);
    return item;
}

std::string ItemManager::GetDisplayName(const DataAsset* item) const {
    // The key is the group plus the asset name, so the record named Gold is looked up as
    // "Currencies/Gold".
    const auto translate = [&](const char* group) { return Service<Translations>().Translate(group + item->name); };
    if (dynamic_cast<const CurrencySO*>(item)) return translate("Currencies/");
    if (dynamic_cast<const ContainerSO*>(item)) return translate("Containers/");
    if (dynamic_cast<const CertificateSO*>(item)) return translate("Certificates/");
    if (dynamic_cast<const BoosterSO*>(item)) return translate("Boosters/");
    // Cars and tanks show the name in their record, untranslated.
    if (const auto* car = dynamic_cast<const CarSO*>(item)) return car->Name;
    if (const auto* tank = dynamic_cast<const TankSO*>(item)) return tank->Name;
    // A null item also ends here, since every dynamic_cast of null gives null.
    return "Unknown Item";
}

std::string ItemManager::GetItemSprite(const DataAsset* item) const {
    if (const auto* tank = dynamic_cast<const TankSO*>(item)) return tank->TankSprite;
    if (const auto* currency = dynamic_cast<const CurrencySO*>(item)) return currency->currencyIcon;
    if (const auto* container = dynamic_cast<const ContainerSO*>(item)) return container->containerIcon;
    if (const auto* certificate = dynamic_cast<const CertificateSO*>(item)) return certificate->certificateIcon;
    if (const auto* booster = dynamic_cast<const BoosterSO*>(item)) return booster->boosterIcon;
    if (const auto* car = dynamic_cast<const CarSO*>(item)) return car->Sprite;
    return {};
}
