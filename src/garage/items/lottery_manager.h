#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garage/items/card_reveal_popup.h"

// A board of prizes with limited stock. Each draw costs more Gold than the last, and an empty board can be reset.
class LotteryManager : public CardRevealPopup {
public:
    static constexpr int resetCost = 15000;  // Gold
    // The slots in the order the highlight visits them, counted from 1.
    static constexpr std::array<size_t, 11> LapOrder{1, 2, 8, 6, 3, 5, 4, 9, 11, 7, 10};

    engine::Event<> HighlightMoved;

    std::string lotteryNameId;
    std::vector<int> lotteryCosts;    // Gold; never empty, and the last step repeats
    int currentLotteryCostIndex = 0;  // draws since the last reset
    std::vector<Prize> prizes;
    std::vector<engine::Ref<engine::Image>> slots;
    std::vector<engine::Ref<engine::Image>> frames;  // lit by enabling them; with the child labels "Q" and "LEFT"
    std::string defaultSprite;                       // for cars and boosters
    engine::Ref<engine::Button> lotteryButton;
    engine::Ref<engine::Label> lotteryCostText;
    engine::Ref<engine::SceneObject> reActivatePanel;
    engine::Ref<engine::Label> reActivatePrice;
    engine::Ref<engine::Button> reActivateButton;
    engine::Ref<engine::Button> closeButton;  // optional

    // Before the inventory, whose upload at quit must carry the prize of a draw that is cut short.
    int Order() const override { return -1; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override { CutDrawShort(); }

    bool isRunningLottery() const { return pendingWinner_.has_value(); }

    // For bindings other than `lotteryButton`: it tests the Gold itself.
    void StartLottery();
    void FillSlotsWithPrizes();
    // The index of a prize in stock, or -1.
    int RunLottery();
    void ReActivateLottery();

private:
    engine::Vec2 StartPoint() const override;
    bool CanSkip() const override { return isRunningLottery() || CardRevealPopup::CanSkip(); }
    std::string GetItemSprite(const DataAsset* item) const override;

    int GetCurrentLotteryCost() const;
    bool CheckPrizesAvailability() const;
    void UpdateLotteryButtonStatus();
    void reActivatePanelShow(bool show);
    void FillSlot(size_t index);
    void FillFrame(size_t index);
    void ClearFrames();
    // Null where the board has no such frame.
    engine::Image* LightFrame(size_t index);

    void BeginDraw();
    engine::Task<> RunLotterySequence();
    engine::Task<> RunLap();
    // Null when nothing was won.
    const Prize* GrantPrize();
    void EndDraw();
    void CutDrawShort();

    // None, with an error line, for a lottery with no id.
    std::optional<std::string> StateKey() const;
    void SaveLotteryState();
    void LoadLotteryState();

    std::map<size_t, int> initialPrizeLeftValues;
    std::optional<int> pendingWinner_;  // set from the payment to the end of a draw
    engine::TaskHandle draw_;
};
