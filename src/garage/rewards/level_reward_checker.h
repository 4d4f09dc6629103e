#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/catalogue.h"

// On entering the garage at a higher level than at the last reward, grants the reward of the level now reached. The
// rewards of levels passed on the way are not granted.
class LevelRewardChecker : public engine::Component {
public:
    const LevelRewardsData* levelRewardsData = nullptr;  // none: the catalogue's
    engine::Ref<engine::SceneObject> rewardWindow;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Label> rewardText;
    engine::Ref<engine::Label> rewardAmountText;
    engine::Ref<engine::Label> newLevelText;
    engine::Ref<engine::Label> newLevelCongratsText;
    // The level of the last reward, or of the first visit.
    static constexpr const char* TempLevelKey = "TempPlayerLevel";

    void Start() override;

    void InitializeTempLevel();
    void CheckForLevelReward();
    void ShowReward(const LevelRewardsData::LevelReward& reward);
};
