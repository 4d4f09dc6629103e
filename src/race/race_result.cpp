/*
 * Turns a race's outcome, the car's tier and both times into credits, experience and gold, and
 * formats the clock. Credits and experience share one formula: a base that grows with the tier,
 * times a factor for the result, times the time ratio, rounded to a whole number.
 */
#include "race/race_result.h"

#include <fmt/core.h>

#include "engine/core/math.h"

using engine::RoundToInt;

namespace {

float TimeRatio(float playerTime, float botTime) {
    const float ratio = playerTime > 0 && botTime > 0 ? botTime / playerTime : 0;
    return std::isfinite(ratio) ? ratio : 0;
}

int Reward(int base, float winFactor, ResultCode resultCode, float ratio) {
    constexpr float DefeatFactor = 0.75f;
    const float factor = resultCode == ResultCode::Win      ? winFactor
                         : resultCode == ResultCode::Defeat ? DefeatFactor
                                                            : 1;
    return RoundToInt(static_cast<float>(base) * factor * ratio);
}

}  // namespace

int CalculateCreditsReward(ResultCode resultCode, int carTier, float playerTime, float botTime) {
    constexpr float Bonus = 1.3f;  // every race gets it once, and a win gets it twice
    // Tier 2, won in 10 s against 12 s: 4000 * 1.3 * 1.2 * 1.3 = 8112.
    return Reward(carTier * 2000, Bonus, resultCode, TimeRatio(playerTime, botTime) * Bonus);
}

int CalculateExpReward(ResultCode resultCode, int carTier, float playerTime, float botTime) {
    return Reward(carTier * 86, 1.5f, resultCode, TimeRatio(playerTime, botTime));
}

int CalculateExpBonus(int boosterAmount, int exp) {
    // Integer division drops the last digit: 129 exp counts as 12, and a booster of 50 then gives
    // 6.
    const int wholeTens = exp / 10;
    return RoundToInt(static_cast<float>(boosterAmount) / 100 * static_cast<float>(wholeTens));
}

int CalculateGoldBonus(ResultCode resultCode, int carTier) {
    return resultCode == ResultCode::Win ? carTier * 2 + 10 : 10;
}

std::string FormatTime(float time) {
    return fmt::format("{:02}:{:02}:{:03}", static_cast<int>(time / 60), static_cast<int>(std::fmod(time, 60.0f)),
                       static_cast<int>(std::fmod(time * 1000, 1000.0f)));
}
