/*
 * Holds the result window's bound interface elements together with the amounts earned in the race.
 * DisplayResults is the way in: its private helpers settle credits_, exp_ and goldBonus_ first,
 * and the animation tasks read them afterwards. The interface and item types are only declared in
 * advance, because references, pointers and Ref handles are all that is needed here.
 */
#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "race/race_result.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
struct BoosterSO;
struct CarSO;

// The result window. It grants the race's rewards at once, and then counts them up for the player.
class RewardWindow : public engine::Component {
public:
    using LabelRef = engine::Ref<engine::Label>;
    using ImageRef = engine::Ref<engine::Image>;
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // Set in Awake; RaceManager reaches the window through it.
    static inline engine::Ref<RewardWindow> Instance;

    ObjectRef resultPanel;
    LabelRef resultTitleText;
    LabelRef carNameText, carTierText;
    LabelRef playerTimeText, playerFinishSpeedText, playerTo100TimeText, playerTo200TimeText;
    LabelRef botTimeText, botFinishSpeedText, botTo100TimeText, botTo200TimeText;
    LabelRef creditsRewardText, expRewardText;
    // Appears once the credits have been counted.
    ObjectRef expRewardBlock;
    ImageRef boosterCreditsImage, boosterExpImage, boosterGoldImage;
    LabelRef boosterCreditsRewardText, boosterExpRewardText, boosterGoldRewardText;
    ObjectRef boosterCreditsBlock, boosterExpBlock, boosterGoldBlock;
    engine::Ref<engine::Button> garageButton;  // optional; the scene binds what it loads

    void Awake() override;

    // Expects the final times of both runs. With a car selected, each call pays the rewards again,
    // so call it once per race.
    void DisplayResults(ResultCode resultCode, const CarRun& player, const CarRun& bot);
    std::string GetLocalizedResultText(ResultCode resultCode) const;

private:
    struct Earnings {
        int base = 0;
        // Equal to base when no booster applied.
        int total = 0;  // with the booster's bonus
    };

    void ShowRun(const CarRun& run, engine::Label& time, engine::Label& speed, engine::Label& to100,
                 engine::Label& to200) const;
    void GrantRewards(const CarSO& car, ResultCode resultCode, float playerTime, float botTime);
    void ApplyBoosterBonuses(ResultCode resultCode, int carTier);
    void SpendBooster(const std::string& slot, const BoosterSO& booster, int bonus, engine::Image& image,
                      engine::Label& text) const;
    void EndTutorial();
    void TutorialOnGarageButtonClicked() const;

    engine::Task<> AnimateRewards();
    engine::Task<> AnimateEarnings(LabelRef counter, Earnings earnings, ObjectRef boosterBlock);
    // The handle can be awaited, which is how AnimateEarnings keeps its steps in order.
    engine::TaskHandle AnimateCounter(LabelRef textComponent, int startValue, int endValue, float duration);
    void PopIn(engine::SceneObject& block);
    std::string Gain(int amount) const;

    Earnings credits_;
    Earnings exp_;
    // Below 1 the gold block is not shown.
    int goldBonus_ = 0;
};
