/*
 * Works out and pays the rewards of a race, fills the result panel and counts the earnings up on
 * screen. DisplayResults drives it: it writes both cars' figures and, for a selected car, lets
 * GrantRewards compute the base amounts, add the booster bonuses and put the totals in the
 * inventory. The animation tasks only show amounts that are already settled, so the payout does
 * not depend on them. If the tutorial key is present, the tutorial is closed with a prize car.
 */
#include "race/reward_window.h"

#include "engine/scene/singleton.h"
#include "engine/scene/tween.h"
#include "engine/text/culture.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/booster_manager.h"
#include "player/inventory_manager.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"
#include "player/selected_car_manager.h"
#include "player/stats_manager.h"
#include "player/tier.h"
#include "services/analytics.h"

using namespace engine;

namespace {

constexpr float Beat = 0.5f;  // s between two steps of the animation

// Null when the slot has no active booster, and also when the item of that name is not a
// BoosterSO.
const BoosterSO* ActiveBooster(const std::string& slot) {
    const auto name = BoosterManager::Instance->GetActiveBooster(slot);
    return name ? dynamic_cast<const BoosterSO*>(ItemManager::Instance->GetItemByFileName(*name)) : nullptr;
}

}  // namespace

void RewardWindow::Awake() {
    RegisterSingleton(Instance, *this);
}

void RewardWindow::DisplayResults(ResultCode resultCode, const CarRun& player, const CarRun& bot) {
    // Hidden up front because AnimateRewards brings them in one after another; a booster block
    // without a bonus then simply stays hidden.
    for (const auto& block : {boosterCreditsBlock, boosterExpBlock, boosterGoldBlock, expRewardBlock})
        block->SetActive(false);
    resultTitleText->text = GetLocalizedResultText(resultCode);
    ShowRun(player, *playerTimeText, *playerFinishSpeedText, *playerTo100TimeText, *playerTo200TimeText);
    ShowRun(bot, *botTimeText, *botFinishSpeedText, *botTo100TimeText, *botTo200TimeText);

    // The rewards depend on the car's tier, so without a selected car nothing is paid, but the
    // statistics and the panel still follow.
    if (const CarSO* car = SelectedCarManager::Instance->SelectedCar()) {
        GrantRewards(*car, resultCode, player.time, bot.time);
        carNameText->text = car->Name;
        carTierText->text = car->Tier;
    } else {
        LogWarning("No selected car found!");
    }
    StatsManager::Instance->AddRaceStat(1, resultCode == ResultCode::Win, resultCode == ResultCode::Defeat,
                                        resultCode == ResultCode::Draw, player.speed);
    resultPanel->SetActive(true);
    // The presence of the key counts, not its value.
    if (Service<Preferences>().HasKey(prefs::IsTutorialActive)) EndTutorial();
}

std::string RewardWindow::GetLocalizedResultText(ResultCode resultCode) const {
    const auto& translations = Service<Translations>();
    switch (resultCode) {
        case ResultCode::Win: return translations.Translate("Race/Status/Win");
        case ResultCode::Defeat: return translations.Translate("Race/Status/Defeat");
        case ResultCode::Draw: return translations.Translate("Race/Status/Draw");
        default: return "WTF?";
    }
}

void RewardWindow::ShowRun(const CarRun& run, Label& time, Label& speed, Label& to100, Label& to200) const {
    const auto& culture = Service<Culture>();
    // Negative values stand for CarRun::NeverReached; zero is still shown as a time.
    const auto seconds = [&](float value) { return value >= 0 ? culture.Fixed(value, 3) + " sec" : "N/A"; };
    time.text = seconds(run.time);
    speed.text = culture.Fixed(run.speed, 2) + " km/h";
    to100.text = seconds(run.timeTo100);
    to200.text = seconds(run.timeTo200);
}

void RewardWindow::GrantRewards(const CarSO& car, ResultCode resultCode, float playerTime, float botTime) {
    const int carTier = RomanToInteger(car.Tier);
    // Base and total start out equal and boosters raise only the total, so a gap between the two
    // tells AnimateEarnings that there is a bonus to show.
    credits_.base = credits_.total = CalculateCreditsReward(resultCode, carTier, playerTime, botTime);
    exp_.base = exp_.total = CalculateExpReward(resultCode, carTier, playerTime, botTime);
    // Has to come before the animation and the inventory calls, since both use the totals.
    ApplyBoosterBonuses(resultCode, carTier);
    StartTask(AnimateRewards());
    InventoryManager::Instance->AddItem(items::Credits, credits_.total);
    InventoryManager::Instance->AddItem(items::FreeEXP, exp_.total);
}

void RewardWindow::ApplyBoosterBonuses(ResultCode resultCode, int carTier) {
    if (!BoosterManager::Instance) return LogWarning("BoosterManager не инициализирован. Пропуск бонусов.");

    if (const BoosterSO* booster = ActiveBooster(booster_slots::Credits)) {
        // Credits get the booster's amount as it is, while the experience bonus below is worked
        // out from the experience just earned.
        credits_.total = SaturatingAdd(credits_.total, booster->amount);
        SpendBooster(booster_slots::Credits, *booster, booster->amount, *boosterCreditsImage,
                     *boosterCreditsRewardText);
    }
    if (const BoosterSO* booster = ActiveBooster(booster_slots::FreeEXP)) {
        const int bonus = CalculateExpBonus(booster->amount, exp_.total);
        exp_.total = SaturatingAdd(exp_.total, bonus);
        SpendBooster(booster_slots::FreeEXP, *booster, bonus, *boosterExpImage, *boosterExpRewardText);
    }
    if (const BoosterSO* booster = ActiveBooster(booster_slots::Gold)) {
        // Gold has no base reward: without this booster goldBonus_ is not touched and no gold is
        // paid. In tier 3 a win gives 3 * 2 + 10 = 16, any other result 10.
        goldBonus_ = CalculateGoldBonus(resultCode, carTier);
        SpendBooster(booster_slots::Gold, *booster, goldBonus_, *boosterGoldImage, *boosterGoldRewardText);
        InventoryManager::Instance->AddItem(items::Gold, goldBonus_);
    }
}

void RewardWindow::SpendBooster(const std::string& slot, const BoosterSO& booster, int bonus, Image& image,
                                Label& text) const {
    image.picture = booster.boosterIcon;
    text.text = Gain(bonus);
    BoosterManager::Instance->UseBooster(slot);
}

void RewardWindow::EndTutorial() {
    auto& preferences = Service<Preferences>();
    // The key is removed and saved before the prize is given; with it gone, the next result does
    // not come here again.
    preferences.DeleteKey(prefs::IsTutorialActive);
    preferences.Save();
    InventoryManager::Instance->AddItem(items::Fiastro, 1);
    // The prize is selected only if its item really is a car.
    if (const auto* prize = dynamic_cast<const CarSO*>(ItemManager::Instance->GetItemByFileName(items::Fiastro))) {
        SelectedCarManager::Instance->SetSelectedCar(*prize);
    }
    if (garageButton) garageButton->Clicked.Subscribe(this, &RewardWindow::TutorialOnGarageButtonClicked);
}

void RewardWindow::TutorialOnGarageButtonClicked() const {
    Service<Analytics>().DesignEvent("Gameplay:GoToGarage");
    LogInfo("Gameplay:GoToGarage event sent!");
}

// Plays strictly in sequence, credits, experience, gold, as each part is awaited before the next.
// Both counters are set to +0 first, so the experience label shows no old text while the credits
// are counting.
Task<> RewardWindow::AnimateRewards() {
    creditsRewardText->text = expRewardText->text = Gain(0);
    co_await AnimateEarnings(creditsRewardText, credits_, boosterCreditsBlock);
    PopIn(*expRewardBlock);
    co_await Seconds(Beat);
    co_await AnimateEarnings(expRewardText, exp_, boosterExpBlock);
    // Without a gold bonus the sequence ends here and the gold block stays hidden.
    if (goldBonus_ < 1) co_return;
    co_await Seconds(Beat);
    PopIn(*boosterGoldBlock);
}

// The arguments are taken by value because the task keeps its own copies while it is suspended.
// With a base of 4000 and a total of 5000 it counts to 4000 in 1 s, waits 0.5 s, shows the block,
// waits 0.5 s, counts on to 5000 in 0.5 s and rests for another 0.5 s.
Task<> RewardWindow::AnimateEarnings(LabelRef counter, Earnings earnings, ObjectRef boosterBlock) {
    co_await AnimateCounter(counter, 0, earnings.base, 2 * Beat);
    co_await Seconds(Beat);
    if (earnings.total > earnings.base) {
        PopIn(*boosterBlock);
        co_await Seconds(Beat);
        co_await AnimateCounter(counter, earnings.base, earnings.total, Beat);
    }
    co_await Seconds(Beat);
}

TaskHandle RewardWindow::AnimateCounter(LabelRef textComponent, int startValue, int endValue, float duration) {
    // The callback owns its handle to the label, since it goes on being called after this function
    // has returned.
    return TweenInt(*this, startValue, endValue, {.duration = duration, .ease = Ease::Linear},
                    [this, label = std::move(textComponent)](int value) { label->text = Gain(value); });
}

void RewardWindow::PopIn(SceneObject& block) {
    block.SetActive(true);
    // Shrunk to nothing first, so that the block grows from zero; OutBack goes slightly past full
    // size and then settles. The tween is not awaited, and the caller's next pause overlaps it.
    block.SetLocalScale(Vec3(0));
    TweenScale(*this, block, 1, {.duration = 0.3f, .ease = Ease::OutBack});
}

std::string RewardWindow::Gain(int amount) const {
    return "+" + Service<Culture>().Grouped(amount);
}
