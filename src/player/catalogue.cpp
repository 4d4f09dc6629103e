/*
 * Reads the catalogue's JSON files into plain structures and checks them against each other while
 * loading. Items come first, because upgrade prices are checked against the cars and level rewards
 * against the item names. A bad entry is reported through the data node it was read from, so the
 * error can point at its place. Once built, the catalogue does not change, and lookups work on its
 * lists.
 */
#include "player/catalogue.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/assets.h"
#include "player/item_reader.h"
#include "player/tier.h"

using namespace engine;

namespace {

// Matches the text with the name that NameOf gives each module, so the file's spelling must be
// exactly that one.
UpgradeData::Module ReadModule(const DataNode& node) {
    const auto name = node.As<std::string>();
    const auto found = std::ranges::find(UpgradeData::Modules, name, UpgradeData::NameOf);
    if (found == UpgradeData::Modules.end()) node.Fail(fmt::format("there is no module named \"{}\"", name));
    return *found;
}

// The list must hold at least MaxLevel prices, each positive. A longer list is accepted as it is.
std::vector<int> ReadStagePrices(const DataNode& node) {
    std::vector<int> prices;
    for (const DataNode& price : node.Items()) prices.push_back(ReadPositive(price));
    if (std::ssize(prices) < UpgradeData::MaxLevel)
        node.Fail(fmt::format("needs {} prices, one for each stage", UpgradeData::MaxLevel));
    return prices;
}

// Looks up each module at the tier of each car. A car of tier "IV" needs a row with tierLevel 4
// for every module, and the first gap found is reported with the car's name.
void CheckEveryCarHasPrices(const UpgradeData& data, const AllItems& items, const DataNode& costs) {
    for (const CarSO& car : items.cars) {
        for (const auto module : UpgradeData::Modules) {
            if (data.FindCost(module, RomanToInteger(car.Tier))) continue;
            costs.Fail(
                fmt::format("has no {} prices for tier {} ({})", UpgradeData::NameOf(module), car.Tier, car.name));
        }
    }
}

UpgradeData ReadUpgradeData(const Assets& assets, const AllItems& items) {
    const DataNode file = assets.ReadData("data/catalogue/upgrades.json");
    UpgradeData data;
    for (const DataNode& row : file["upgradeCosts"].Items()) {
        data.upgradeCosts.push_back({.tierLevel = ReadPositive(row["tierLevel"]),
                                     .moduleType = ReadModule(row["moduleType"]),
                                     .stageCashCosts = ReadStagePrices(row["stageCashCosts"]),
                                     .stageGoldCosts = ReadStagePrices(row["stageGoldCosts"])});
    }
    for (const DataNode& row : file["moduleInfos"].Items()) {
        auto& info = data.moduleInfos.emplace_back();
        info.moduleType = ReadModule(row["moduleType"]);
        info.icon = ReadAssetPath(row["icon"], assets);
        // Name and description may be left out, in which case the fields keep their defaults; type
        // and icon are required.
        row.ReadOptional("moduleName", info.moduleName);
        row.ReadOptional("moduleDescription", info.moduleDescription);
    }
    // Runs once all the rows are in, because the rows may come in any order.
    CheckEveryCarHasPrices(data, items, file["upgradeCosts"]);
    return data;
}

LevelRewardsData ReadLevelRewards(const Assets& assets, const AllItems& items) {
    LevelRewardsData data;
    for (const DataNode& row : assets.ReadData("data/catalogue/level_rewards.json")["rewards"].Items()) {
        // ReadItem ties the reward to a known item, so a misspelt name fails at loading and not
        // when a player reaches the level.
        data.rewards.push_back({.level = ReadPositive(row["level"]),
                                .rewardName = ReadItem(row["rewardName"], items).name,
                                .rewardAmount = ReadPositive(row["rewardAmount"])});
    }
    return data;
}

AvatarListSO ReadAvatars(const Assets& assets) {
    const DataNode pictures = assets.ReadData("data/catalogue/avatars.json")["avatars"];
    AvatarListSO list;
    for (const DataNode& picture : pictures.Items()) {
        const std::string path = ReadAssetPath(picture, assets);
        // The avatar's name is its file name without folder and extension: "pictures/fox.png" is
        // named "fox".
        list.avatars.push_back({.name = std::filesystem::path(path).stem(), .icon = path});
    }
    // Keeps the list from being empty, so that the first avatar can serve as the default.
    if (list.avatars.empty()) pictures.Fail("needs at least one picture");
    return list;
}

}  // namespace

// The pointer leads into the list itself and holds only as long as the list lives and is not
// changed.
const LevelRewardsData::LevelReward* LevelRewardsData::GetRewardByLevel(int level) const {
    const auto found = std::ranges::find(rewards, level, &LevelReward::level);
    return found == rewards.end() ? nullptr : &*found;
}

// Members are initialized in the order of their declaration, whatever the order here. allItems
// must stay declared before upgradeData and levelRewards, whose readers use it.
Catalogue::Catalogue(Assets& assets)
    : allItems(ReadAllItems(assets.ReadData("data/catalogue/items.json"), assets)),
      upgradeData(ReadUpgradeData(assets, allItems)),
      levelRewards(ReadLevelRewards(assets, allItems)),
      avatarList(ReadAvatars(assets)) {}
