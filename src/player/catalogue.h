#pragma once

#include <string>
#include <vector>

#include "player/items.h"
#include "player/upgrade_data.h"

namespace engine {
class Assets;
}

struct LevelRewardsData {
    struct LevelReward {
        int level = 0;
        std::string rewardName;  // an asset name
        int rewardAmount = 0;
    };

    // The first entry for that level, or null.
    const LevelReward* GetRewardByLevel(int level) const;

    std::vector<LevelReward> rewards;
};

struct AvatarListSO {
    std::vector<Item> avatars;  // never empty; the first is the default
};

// A service: the files of data/catalogue, read and checked once, at start.
struct Catalogue {
    // Anything wrong is a FatalError that names the file and the field.
    explicit Catalogue(engine::Assets& assets);

    const AllItems allItems;
    const UpgradeData upgradeData;
    const LevelRewardsData levelRewards;
    const AvatarListSO avatarList;
};
