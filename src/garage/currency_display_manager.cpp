/*
 * Redraws the whole bar in one pass, UpdateCurrencyDisplay, which runs on enabling, on start,
 * whenever the inventory reports a currency change, and from a delayed call. Amounts come from
 * InventoryManager, the level and its thresholds from PlayerManager, and the end of premium from
 * the preferences, read once in Start. The currency subscription lasts from OnEnable to OnDisable.
 */
#include "garage/currency_display_manager.h"

#include <algorithm>

#include "engine/platform/device.h"
#include "engine/text/translations.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "player/inventory_manager.h"
#include "player/names.h"
#include "player/player_manager.h"

using namespace engine;

namespace {

constexpr char PremiumEndKey[] = "premium_endtime";

struct TimeUnit {
    std::int64_t seconds;
    const char* suffix;
    float updateInterval;  // s
};

// Largest first: the search takes the first unit that fits into the remaining time. The last entry
// of one second fits any positive remainder, so the search cannot come up empty.
constexpr TimeUnit TimeUnits[] = {{86400, "д.", 3600}, {3600, "ч.", 60}, {60, "м.", 1}, {1, "с.", 1}};

void ShowProgress(Slider& slider, int from, int to, int value) {
    slider.minValue = static_cast<float>(from);
    slider.maxValue = static_cast<float>(to);
    slider.SetValue(static_cast<float>(value));
}

}  // namespace

void CurrencyDisplayManager::OnEnable() {
    // Without an inventory there is neither a subscription nor a refresh here; Start still draws
    // the bar, with amounts of 0.
    if (!InventoryManager::Instance) return;
    InventoryManager::OnCurrencyChanged.Subscribe(this, &CurrencyDisplayManager::UpdateCurrencyDisplay);
    UpdateCurrencyDisplay();
}

void CurrencyDisplayManager::Start() {
    premium_endtime = Service<Preferences>().GetInt(PremiumEndKey);
    // The refresh needs the end time just loaded, and has to precede the scheduling because it
    // picks updateInterval.
    UpdateCurrencyDisplay();
    ScheduleNextUpdate();
}

void CurrencyDisplayManager::OnDisable() {
    InventoryManager::OnCurrencyChanged.Unsubscribe(this);
}

void CurrencyDisplayManager::ScheduleNextUpdate() {
    // Stopping the earlier call keeps at most one delayed refresh pending.
    delayedUpdate_.Stop();
    delayedUpdate_ = CallAfter(updateInterval, [this] { UpdateCurrencyDisplay(); });
}

int CurrencyDisplayManager::GetCurrencyAmount(std::string_view currencyName) {
    return InventoryManager::Instance ? InventoryManager::Instance->GetCurrencyAmount(currencyName) : 0;
}

void CurrencyDisplayManager::UpdateCurrencyDisplay() {
    goldText->text = FormatNumberWithSpaces(GetCurrencyAmount(items::Gold));

    const int experience = GetCurrencyAmount(items::FreeEXP);
    const int level = PlayerManager::Instance->CalculatePlayerLevel(experience);
    levelText->text = fmt::format("{} {}", level, Service<Translations>().Translate("Level"));
    freeXPText->text = FormatNumberWithSpaces(experience);
    UpdateLevelSlider(experience, level);

    creditsText->text = FormatNumberWithSpaces(GetCurrencyAmount(items::Credits));
    UpdatePremiumTimeDisplay();

    // Rebuilt only after the texts are set, so that the groups are laid out around the new
    // contents.
    for (const auto& group :
         {currenciesContainerLayout, goldLayoutGroup, freeXPLayoutGroup, creditsLayoutGroup, premiumDaysLayoutGroup})
        group->RebuildLayout();
}

void CurrencyDisplayManager::UpdateLevelSlider(int FreeXP, int playerLevel) {
    const LevelTable& levels = PlayerManager::Instance->levelData;
    if (!levels.contains(playerLevel)) {
        ShowProgress(*levelSlider, 0, 1, 0);
        return LogWarning("Player level not found in levelData.");
    }
    // The slider runs from this level's threshold to the next one's. With thresholds of 500 and
    // 900, 600 experience fills a quarter. At the last level the experience itself is the upper
    // end, which shows a full bar.
    const int next = levels.contains(playerLevel + 1) ? levels.at(playerLevel + 1).experience : FreeXP;
    ShowProgress(*levelSlider, levels.at(playerLevel).experience, next, FreeXP);
}

void CurrencyDisplayManager::UpdatePremiumTimeDisplay() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Service<Device>().Now().time_since_epoch());
    const std::int64_t remaining = premium_endtime - now.count();
    if (remaining <= 0) {
        premiumDaysText->text = "0";
        return;
    }
    // With 90000 s left, 86400 is the first that fits: the text is "1д." and the interval 3600 s.
    // The division drops the fraction.
    const TimeUnit& unit = *std::ranges::find_if(TimeUnits, [&](const TimeUnit& u) { return remaining >= u.seconds; });
    premiumDaysText->text = fmt::format("{}{}", remaining / unit.seconds, unit.suffix);
    updateInterval = unit.updateInterval;
}
