#pragma once

// The names that code refers to. Everything else about an item is data: see assets/data/catalogue.

// Asset names of items.
namespace items {
inline constexpr char Gold[] = "Gold";
inline constexpr char Credits[] = "Credits";
inline constexpr char FreeEXP[] = "FreeEXP";
inline constexpr char StartBoxContainer[] = "StartBoxContainer";
inline constexpr char Fiastro[] = "Fiastro";  // the tutorial's car and its reward
}  // namespace items

// Values of CarSO::Type.
namespace car_types {
inline constexpr char Researchable[] = "researchable";  // bought for Credits
inline constexpr char Premium[] = "premium";            // bought for Gold
inline constexpr char Collectible[] = "collectible";    // found in containers
}  // namespace car_types

// Values of BoosterSO::SubType.
namespace booster_slots {
inline constexpr char Credits[] = "booster_credits";
inline constexpr char FreeEXP[] = "booster_freexp";
inline constexpr char Gold[] = "booster_gold";
}  // namespace booster_slots

// Values of the preference prefs::PlayerRegion.
namespace regions {
inline constexpr char Russia[] = "Russia";
inline constexpr char Other[] = "Other";
}  // namespace regions

namespace scene_names {
inline constexpr char Startup[] = "Startup";
inline constexpr char Garage[] = "Garage";
inline constexpr char Race[] = "Drag_Desert";
}  // namespace scene_names
