/*
 * Fills a car's card, skipping the parts that the card lacks, and orders cars by tier.
 */
#include "garage/cars/car_card.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/items.h"
#include "player/names.h"
#include "player/tier.h"

using namespace engine;

namespace car_card {

Color NameColor(const CarSO& car) {
    if (car.Type == car_types::Premium) return Color::FromBytes(255, 235, 4);
    if (car.Type == car_types::Collectible) return Color::FromBytes(0, 255, 255);
    return {};
}

void Fill(SceneObject& card, const CarSO& car, const std::string& picture, std::string_view tierPart) {
    // The object takes car.name, while the label below shows car.Name, a different field.
    card.name = car.name;
    if (auto* icon = Part<Image>(card, Icon)) icon->picture = picture;
    if (auto* tier = Part<Label>(card, tierPart)) tier->text = car.Tier;
    if (auto* name = Part<Label>(card, Name)) {
        name->text = car.Name;
        name->color = NameColor(car);
    }
}

void SortByTier(std::vector<const CarSO*>& cars) {
    // Compares numbers, not text: as text "V" would come ahead of "IX", though 5 is below 9.
    std::ranges::stable_sort(cars, std::greater(), [](const CarSO* car) { return RomanToInteger(car->Tier); });
}

}  // namespace car_card
