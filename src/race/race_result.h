#pragma once

#include <string>

enum class ResultCode { Undecided, Win, Defeat, Draw };

// How one car's race went.
struct CarRun {
    static constexpr float NeverReached = -1;

    float time = 0;   // s from the start to the line
    float speed = 0;  // at the line, in the display unit
    // Seconds from the start until the display speed first reached 100 and 200.
    float timeTo100 = NeverReached;
    float timeTo200 = NeverReached;
};

// Both grow with the tier and with the bot's time over the player's. A time of zero, or a ratio that is not finite,
// pays nothing.
int CalculateCreditsReward(ResultCode resultCode, int carTier, float playerTime, float botTime);
int CalculateExpReward(ResultCode resultCode, int carTier, float playerTime, float botTime);

int CalculateExpBonus(int boosterAmount, int exp);
int CalculateGoldBonus(ResultCode resultCode, int carTier);

// The race clock: 65.432 s reads "01:05:432".
std::string FormatTime(float time);
