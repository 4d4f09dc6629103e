/*
 * Fills the labels and sliders of the profile statistics from the inventory, the item catalogue,
 * the statistics manager and the device. The displays keep no numbers of their own: each update
 * reads the managers again and overwrites what was shown. The manager instances therefore have to
 * exist before a display is enabled.
 */
#include "garage/profile/profile_stats.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/stats_manager.h"

using namespace engine;

namespace {

std::string Fraction(int part, int whole) {
    return fmt::format("{}/{}", part, whole);
}

int CountOfKind(const std::vector<const CarSO*>& cars, std::string_view kind) {
    return static_cast<int>(std::ranges::count(cars, kind, &CarSO::Type));
}

Label& PartOf(const SceneObject& row, std::string_view name) {
    return *Ref<Label>(Ref(row.Find(name))->Get<Label>());
}

}  // namespace

void CarCollectionStatsDisplay::UpdateCarStats() {
    const ItemManager& catalogue = *ItemManager::Instance;
    std::vector<const CarSO*> owned;
    for (const auto& [name, upgrades] : InventoryManager::Instance->cars) {
        // The inventory holds names, which the catalogue resolves to items. The cast gives null
        // for a name that leads to no car, so such an entry is not counted as owned.
        if (const auto* car = dynamic_cast<const CarSO*>(catalogue.GetItemByFileName(name))) owned.push_back(car);
    }
    // Collected as pointers to match the owned list, so that CountOfKind can serve both.
    std::vector<const CarSO*> all;
    for (const CarSO& car : catalogue.allItems->cars) all.push_back(&car);

    allCarsText->text = Fraction(static_cast<int>(owned.size()), static_cast<int>(all.size()));
    UpdateSlider(*allCarsSlider, static_cast<int>(owned.size()), static_cast<int>(all.size()));
    // One row per kind keeps each label and slider paired with its type. A car whose Type is none
    // of these three still counts in the total, so the kinds need not add up to it.
    const struct {
        const char* kind;
        Ref<Label> text;
        Ref<Slider> slider;
    } kinds[] = {{car_types::Premium, premiumCarsText, premiumCarsSlider},
                 {car_types::Collectible, collectibleCarsText, collectibleCarsSlider},
                 {car_types::Researchable, researchableCarsText, researchableCarsSlider}};
    for (const auto& [kind, text, slider] : kinds) {
        const int mine = CountOfKind(owned, kind);
        const int total = CountOfKind(all, kind);
        text->text = Fraction(mine, total);
        UpdateSlider(*slider, mine, total);
    }
}

void CarCollectionStatsDisplay::UpdateSlider(Slider& slider, int playerCount, int totalCount) {
    // The range is set before the value, so that the value is placed on the new scale: 3 cars out
    // of 12 give a slider from 0 to 12 standing at 3. A kind without cars in the catalogue gives a
    // range from 0 to 0.
    slider.minValue = 0;
    slider.maxValue = static_cast<float>(totalCount);
    slider.SetValue(static_cast<float>(playerCount));
}

void ContainerStatsSpawner::SpawnContainerStats() {
    // This runs at every enabling, so the rows of the last time have to go first or the list would
    // grow by a full set each time.
    containerParent->DestroyChildren();
    const ItemManager& catalogue = *ItemManager::Instance;
    for (const ContainerSO& container : catalogue.allItems->containers) {
        SceneObject& row = Instantiate(containerStatTemplate, *containerParent);
        PartOf(row, "Title").text = catalogue.GetDisplayName(&container);
        // The count is looked up by the container's own name, not by the display name used for the
        // title.
        PartOf(row, "Value").text = std::to_string(StatsManager::Instance->GetContainerOpenCount(container.name));
    }
}

void RaceStatsDisplay::UpdateRaceStats() {
    const StatsManager& stats = *StatsManager::Instance;
    totalRacesText->text = std::to_string(stats.GetRaceCount());
    winsText->text = std::to_string(stats.GetWinCount());
    lossesText->text = std::to_string(stats.GetLossCount());
    drawsText->text = std::to_string(stats.GetDrawCount());
    // The culture service formats the number, while the unit is fixed text that does not pass
    // through the translations.
    speedRecordText->text = Service<Culture>().Fixed(stats.GetSpeedRecord(), 2) + " км/ч";
}

void DeviceID::Show() {
    deviceIdText->text = "ID: " + Service<Device>().UniqueId();
}
