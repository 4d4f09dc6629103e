#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class Slider;
}  // namespace engine

// The garage's ads centre: a button that shows a rewarded advertisement and pays rewardAmount of rewardName for it,
// a cooldown between two advertisements that outlasts a restart, and loyalty points, one per rewarded advertisement,
// that buy the loyalty prize at 25. The stored region chooses the network: the Yandex adapter for "Russia", AdMob
// otherwise. Both adapters must be on active objects of the same scene. It ends with its scene.
class AdsManager : public engine::Component {
public:
    static constexpr int MaxLoyalityPoints = 25;

    static inline engine::Ref<AdsManager> Instance;

    engine::Ref<engine::Button> rewardedAdButton;  // its label is the first below it
    bool isRewardedAdLoaded = false;               // an adapter has reported a load
    engine::Event<> OnRewardedAdRequest;           // raised by PreloadRewardedAd
    engine::Event<> OnRewardedAdShow;              // offered; nothing raises it
    engine::Event<> OnInterstitialAdShown;         // offered; nothing raises it
    std::string rewardName = "Gold";
    int rewardAmount = 10;
    std::string loyalityRewardName = "StartBoxContainer";
    int loyalityRewardAmount = 3;
    engine::Ref<engine::Label> loyalityRewardNameText;
    engine::Ref<engine::Image> loyalityRewardItemIcon;
    engine::Ref<engine::Slider> loyalitySlider;  // its value is the point count
    int loyalityPoints = 0;
    engine::Ref<engine::Button> getLoyalityPrizeButton;
    engine::Ref<engine::SceneObject> rewardedPopupPanel;  // activated to show a grant
    engine::Ref<engine::Label> winPopupTitleText;
    engine::Ref<engine::Label> winPopupDesciptionText;
    engine::Ref<engine::Image> rewardedItemIcon;
    engine::Ref<engine::Label> rewardedItemAmountText;
    engine::Ref<engine::Label> rewardedItemNameText;
    std::string currentRegion;  // read at the first frame
    float cooldownTime = 300;   // s
    float cooldownRemaining = 0;
    bool isCooldownActive = false;

    void Awake() override;
    void Start() override;

    // Bound to rewardedAdButton.
    void ShowRewardedAd();
    // Called by both adapters, on the main thread.
    void OnAdLoaded();

    // Offered to scenes; no code calls them.
    void PreloadRewardedAd();
    void OnAdCompleted();
    void UpdateRewardButton(bool status);
    void GrantReward();
    void IncreaseLoyalityPoints();

    void GrantLoyalityReward(int amount, const std::string& name);

    // "05:00" for 300 s.
    static std::string FormatTime(float time);

private:
    bool IsRussia() const;
    void ResumeCooldown();
    void StartCooldown();
    void RefreshLoyalityBar();
    void ShowPopup(const std::string& icon, const std::string& name, int amount, const char* title,
                   const char* description);
    void SetButtonLabel(const std::string& text);
    engine::Task<> CooldownTimer();
    engine::Task<> GrantRewardRoutine();
};
