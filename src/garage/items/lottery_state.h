#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What is saved of one lottery.
struct LotteryState {
    std::vector<int> prizeLeft;  // in the order of the board's prizes
    int currentLotteryCostIndex = 0;
};

std::string WriteLotteryState(const LotteryState& state);
// None for "{}" and "null" and, with an error line, for an unreadable text. A negative index reads as 0.
std::optional<LotteryState> ReadLotteryState(std::string_view text);
