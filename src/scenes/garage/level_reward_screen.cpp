/*
 * Builds the level reward pop-up and hands its title, description and single reward card to a
 * LevelRewardChecker.
 */
#include "garage/rewards/level_reward_checker.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_parts.h"
#include "scenes/garage/reward_screens.h"

using namespace engine;
using namespace theme;

void AddLevelReward(GarageHome& home) {
    const RewardWindowParts reward = RewardWindow(home.PopupSlot(Popup::LevelReward), "LevelReward");
    const RewardCardParts card = RewardCard(reward.cards);

    // Kept outside the pop-up's slot, because a component in there would be inactive along with
    // the window it has to open.
    auto& checker = home.root.AddChild("LevelRewards").Add<LevelRewardChecker>();
    checker.rewardWindow = reward.window.root;
    checker.rewardImage = card.icon;
    checker.rewardText = card.name;
    checker.rewardAmountText = card.amount;
    checker.newLevelText = reward.window.title;
    checker.newLevelCongratsText = reward.description;
}
