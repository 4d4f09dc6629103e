#include "garage/items/lottery_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/text/translations.h"
#include "garage/items/lottery_state.h"
#include "garage/items/prize_draw.h"
#include "player/inventory_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"

using namespace engine;

namespace {

constexpr float FirstLapWait = 0.07f;      // s
constexpr float LapSlowdown = 0.035f;      // s more for each frame
constexpr float WinnerWait = 1.0f;         // s
constexpr float SkippedWinnerWait = 0.3f;  // s
constexpr float CurrencyScale = 0.7f;
constexpr Color InStockTint{1, 1, 1, 1};
constexpr Color SoldOutTint{0.5f, 0.5f, 0.5f, 1};

int GoldHeld() {
    return InventoryManager::Instance->GetCurrencyAmount(items::Gold);
}

Label* LabelOn(const Image& frame, std::string_view name) {
    const SceneObject* child = frame.Object().Find(name);
    return child ? child->Get<Label>() : nullptr;
}

}  // namespace

void LotteryManager::OnEnable() {
    UpdateLotteryButtonStatus();
    InventoryManager::OnCurrencyChanged.Subscribe(this, &LotteryManager::UpdateLotteryButtonStatus);
}

void LotteryManager::Start() {
    CardRevealPopup::Start();
    for (size_t index = 0; index < prizes.size(); ++index) initialPrizeLeftValues[index] = prizes[index].left;
    if (lotteryButton) {
        lotteryButton->Clicked.Subscribe(this, &LotteryManager::BeginDraw);
    } else {
        LogError("lotteryButton == null");
    }
    if (reActivateButton) {
        reActivateButton->Clicked.Subscribe(this, &LotteryManager::ReActivateLottery);
    } else {
        LogError("reActivateButton == null");
    }
    LoadLotteryState();
    FillSlotsWithPrizes();
    UpdateLotteryButtonStatus();
}

void LotteryManager::OnDisable() {
    InventoryManager::OnCurrencyChanged.Unsubscribe(this);
    CutDrawShort();
}

// The board

Vec2 LotteryManager::StartPoint() const {
    return {std::floor(Service<Screen>().size.x / 2), StartDepth};
}

std::string LotteryManager::GetItemSprite(const DataAsset* item) const {
    const bool hasIcon = dynamic_cast<const TankSO*>(item) || dynamic_cast<const CurrencySO*>(item) ||
                         dynamic_cast<const ContainerSO*>(item) || dynamic_cast<const CertificateSO*>(item);
    return hasIcon ? CardRevealPopup::GetItemSprite(item) : defaultSprite;
}

int LotteryManager::GetCurrentLotteryCost() const {
    return lotteryCosts.at(std::min(static_cast<size_t>(currentLotteryCostIndex), lotteryCosts.size() - 1));
}

bool LotteryManager::CheckPrizesAvailability() const {
    return std::ranges::any_of(prizes, IsInStock);
}

void LotteryManager::UpdateLotteryButtonStatus() {
    if (isRunningLottery()) return;
    const bool available = CheckPrizesAvailability();
    if (available) lotteryCostText->text = Service<Culture>().Grouped(GetCurrentLotteryCost());
    if (lotteryButton) lotteryButton->interactable = available && GoldHeld() >= GetCurrentLotteryCost();
    reActivatePanelShow(!available);
}

void LotteryManager::reActivatePanelShow(bool show) {
    if (!reActivatePanel) return LogError("reActivatePanel не существует или был уничтожен!");
    reActivatePanel->SetActive(show);
    if (!show) return;
    reActivatePrice->text = Service<Culture>().Grouped(resetCost);
    if (reActivateButton) reActivateButton->interactable = GoldHeld() >= resetCost;
}

void LotteryManager::FillSlotsWithPrizes() {
    if (slots.empty() || frames.empty()) return LogError("Списки слотов или рамок не инициализированы!");
    for (size_t index = 0; index < slots.size(); ++index) {
        if (index < prizes.size()) {
            FillSlot(index);
            if (index < frames.size()) FillFrame(index);
        } else if (slots[index]) {
            slots[index]->picture.clear();
        }
    }
}

void LotteryManager::FillSlot(size_t index) {
    if (!slots[index]) return LogWarning("Слот {} не инициализирован.", index);
    const Prize& prize = prizes[index];
    Image& slot = *slots[index];
    slot.picture = GetItemSprite(prize.item);
    slot.color = IsInStock(prize) ? InStockTint : SoldOutTint;
    slot.Object().SetLocalScale(Vec3(dynamic_cast<const CurrencySO*>(prize.item) ? CurrencyScale : 1));
}

void LotteryManager::FillFrame(size_t index) {
    if (!frames[index]) return LogWarning("Рамка {} не инициализирована.", index);
    const Prize& prize = prizes[index];
    Image& frame = *frames[index];
    frame.SetEnabled(false);
    if (Label* quantity = LabelOn(frame, "Q")) quantity->text = "x" + Service<Culture>().Grouped(prize.quantity);
    if (Label* stock = LabelOn(frame, "LEFT")) {
        stock->Object().SetActive(!prize.IsUnlimited());
        stock->text = fmt::format("{} {}", Service<Translations>().Translate("Lottery/ItemLeftCount"), prize.left);
    }
}

void LotteryManager::ClearFrames() {
    for (const Ref<Image>& frame : frames) {
        if (frame) frame->SetEnabled(false);
    }
}

Image* LotteryManager::LightFrame(size_t index) {
    if (index >= frames.size() || !frames[index]) return nullptr;
    frames[index]->SetEnabled(true);
    HighlightMoved.Raise();
    return frames[index].Get();
}

// A draw

void LotteryManager::StartLottery() {
    if (GoldHeld() < GetCurrentLotteryCost()) return LogInfo("Недостаточно золота для запуска лотереи.");
    ClearFrames();
    BeginDraw();
}

int LotteryManager::RunLottery() {
    return DrawFromBoard(prizes, Service<Random>().Value());
}

void LotteryManager::BeginDraw() {
    if (!isRunningLottery()) draw_ = StartTask(RunLotterySequence());
}

Task<> LotteryManager::RunLotterySequence() {
    pendingWinner_ = NoWinner;  // the draw runs from here, so the payment's currency event leaves the buttons alone
    if (lotteryButton) lotteryButton->interactable = false;
    if (closeButton) closeButton->interactable = false;
    InventoryManager::Instance->RemoveItem(items::Gold, GetCurrentLotteryCost());
    // Draw before the lap, so that skipping the animation cannot change the prize.
    const int winner = RunLottery();
    pendingWinner_ = winner;

    co_await RunLap();
    if (winner != NoWinner) LightFrame(static_cast<size_t>(winner));
    co_await Seconds(skipAnimation ? SkippedWinnerWait : WinnerWait);

    if (const Prize* prize = GrantPrize()) ShowWinPopup({*prize});
    EndDraw();
}

Task<> LotteryManager::RunLap() {
    float wait = FirstLapWait;
    for (const size_t slotNumber : LapOrder) {
        if (skipAnimation) break;
        const Ref<Image> frame = LightFrame(slotNumber - 1);
        if (!frame) continue;
        co_await Seconds(wait);
        frame->SetEnabled(false);
        wait += LapSlowdown;
    }
}

const Prize* LotteryManager::GrantPrize() {
    if (pendingWinner_ == NoWinner) {
        LogInfo("Ничего не выиграли.");
        return nullptr;
    }
    Prize& prize = prizes.at(static_cast<size_t>(*pendingWinner_));
    if (!prize.IsUnlimited()) --prize.left;
    InventoryManager::Instance->AddItem(prize.item->name, prize.quantity);
    return &prize;
}

void LotteryManager::EndDraw() {
    FillSlotsWithPrizes();
    pendingWinner_.reset();
    currentLotteryCostIndex = SaturatingAdd(currentLotteryCostIndex, 1);
    UpdateLotteryButtonStatus();
    SaveLotteryState();
    if (closeButton) closeButton->interactable = true;
    skipAnimation = false;
}

// The Gold is spent and the prize drawn, so the player gets it without the show.
void LotteryManager::CutDrawShort() {
    if (!isRunningLottery()) return;
    draw_.Stop();
    ClearFrames();
    GrantPrize();
    EndDraw();
}

// The saved state

void LotteryManager::ReActivateLottery() {
    if (GoldHeld() < resetCost) return LogInfo("Недостаточно золота для сброса рулетки.");
    InventoryManager::Instance->RemoveItem(items::Gold, resetCost);
    Service<Preferences>().DeleteKey(prefs::LotteryStatePrefix + lotteryNameId);
    Service<Preferences>().Save();
    for (const auto& [index, left] : initialPrizeLeftValues) prizes.at(index).left = left;
    currentLotteryCostIndex = 0;
    LoadLotteryState();
    FillSlotsWithPrizes();
    UpdateLotteryButtonStatus();
    LogInfo("Лотерея была реактивирована.");
}

std::optional<std::string> LotteryManager::StateKey() const {
    if (!lotteryNameId.empty()) return prefs::LotteryStatePrefix + lotteryNameId;
    LogError("Lottery file name is not set.");
    return std::nullopt;
}

void LotteryManager::SaveLotteryState() {
    const auto key = StateKey();
    if (!key) return;
    LotteryState state{.currentLotteryCostIndex = currentLotteryCostIndex};
    for (const Prize& prize : prizes) state.prizeLeft.push_back(prize.left);
    Service<Preferences>().SetString(*key, WriteLotteryState(state));
    Service<Preferences>().Save();
}

void LotteryManager::LoadLotteryState() {
    const auto key = StateKey();
    if (!key) return;
    const auto state = ReadLotteryState(Service<Preferences>().GetString(*key, "{}"));
    if (!state) return;
    currentLotteryCostIndex = state->currentLotteryCostIndex;
    for (size_t index = 0; index < std::min(prizes.size(), state->prizeLeft.size()); ++index)
        prizes[index].left = state->prizeLeft[index];
}
