/*
 * Gives the player a reward for reaching a new level, by comparing the current level with the last
 * one recorded in the preferences. The record has to be initialised before the check, or the check
 * would fall back to level 1 and treat an existing player's level as new.
 */
#include "garage/rewards/level_reward_checker.h"

#include "engine/storage/preferences.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/player_manager.h"

using namespace engine;

void LevelRewardChecker::Start() {
    InitializeTempLevel();
    CheckForLevelReward();
}

void LevelRewardChecker::InitializeTempLevel() {
    Preferences& preferences = Service<Preferences>();
    // Only the first run writes here: a player who is already at level 7 starts from 7 and gets
    // nothing for it, while later runs keep the record they find.
    if (preferences.HasKey(TempLevelKey)) return;
    preferences.SetInt(TempLevelKey, PlayerManager::Instance->GetPlayerLevel());
    preferences.Save();
}

void LevelRewardChecker::CheckForLevelReward() {
    const int level = PlayerManager::Instance->GetPlayerLevel();
    if (Service<Preferences>().GetInt(TempLevelKey, 1) >= level) return;
    const LevelRewardsData& table = levelRewardsData ? *levelRewardsData : Service<Catalogue>().levelRewards;
    const LevelRewardsData::LevelReward* reward = table.GetRewardByLevel(level);
    // A level without a reward leaves the record alone. With 4 recorded and no reward for 5, the
    // record stays at 4 until a level that has one is reached.
    if (!reward) return;
    ShowReward(*reward);
    // Recording the level is what stops the next check from paying the same reward again.
    Service<Preferences>().SetInt(TempLevelKey, level);
}

void LevelRewardChecker::ShowReward(const LevelRewardsData::LevelReward& reward) {
    const Translations& translations = Service<Translations>();
    const Culture& culture = Service<Culture>();
    newLevelText->text = fmt::format("{} {}", culture.ToUpper(translations.Translate("Player.NewLevelText")),
                                     PlayerManager::Instance->GetPlayerLevel());
    newLevelCongratsText->text = culture.ToUpper(translations.Translate("Player.NewLevelCongrats"));

    const ItemManager& catalogue = *ItemManager::Instance;
    const DataAsset* item = catalogue.GetItemByFileName(reward.rewardName);
    rewardText->text = catalogue.GetDisplayName(item);
    rewardAmountText->text = fmt::format("x{}", reward.rewardAmount);
    rewardImage->picture = catalogue.GetItemSprite(item);

    rewardWindow->SetActive(true);
    // The items are added as the window opens, without waiting for the player to confirm, so each
    // call to ShowReward pays out once more.
    InventoryManager::Instance->AddItem(reward.rewardName, reward.rewardAmount);
}
