#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

struct CarSO;

// What the carousel's and the shop's cards have in common.
namespace car_card {

// The names by which a card's parts are found.
inline constexpr char Icon[] = "ItemIcon";
inline constexpr char Name[] = "ItemName";
inline constexpr char CarouselTier[] = "Quantity";
inline constexpr char ShopTier[] = "Level";
inline constexpr char Badge[] = "PriceOrStatus";
inline constexpr char BadgeIcon[] = "PriceOrStatusIcon";
inline constexpr char BadgeText[] = "PriceOrStatusText";

// Null when the card has no such part.
template <class T>
T* Part(const engine::SceneObject& card, std::string_view name) {
    const engine::SceneObject* part = card.FindDescendant(name);
    return part ? part->Get<T>() : nullptr;
}

// The colour that tells a car's kind.
engine::Color NameColor(const CarSO& car);

// Names the card after the car and fills those of the picture, the name and the tier that it has.
void Fill(engine::SceneObject& card, const CarSO& car, const std::string& picture, std::string_view tierPart);

// Highest tier first; equal tiers keep their order.
void SortByTier(std::vector<const CarSO*>& cars);

}  // namespace car_card
