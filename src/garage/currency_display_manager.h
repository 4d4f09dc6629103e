#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/text/culture.h"

namespace engine {
class Label;
class Slider;
class Widget;
}  // namespace engine

// The garage's top bar: currencies, level and premium time.
// Each refresh also has PlayerManager calculate the level, which the car shop's gate then reads.
class CurrencyDisplayManager : public engine::Component {
public:
    engine::Ref<engine::Label> goldText;
    engine::Ref<engine::Label> freeXPText;
    engine::Ref<engine::Label> creditsText;
    engine::Ref<engine::Label> premiumDaysText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Slider> levelSlider;

    engine::Ref<engine::Widget> currenciesContainerLayout;
    engine::Ref<engine::Widget> goldLayoutGroup;
    engine::Ref<engine::Widget> freeXPLayoutGroup;
    engine::Ref<engine::Widget> creditsLayoutGroup;
    engine::Ref<engine::Widget> premiumDaysLayoutGroup;

    std::int64_t premium_endtime = 0;  // Unix seconds
    float updateInterval = 60;         // s to the one delayed refresh

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void UpdateCurrencyDisplay();
    void ScheduleNextUpdate();
    static int GetCurrencyAmount(std::string_view currencyName);

private:
    void UpdateLevelSlider(int FreeXP, int playerLevel);
    void UpdatePremiumTimeDisplay();
    std::string FormatNumberWithSpaces(int number) const { return spacedDigits_.Grouped(number); }

    const engine::Culture spacedDigits_{"ru-RU"};  // on every device
    engine::TaskHandle delayedUpdate_;
};
