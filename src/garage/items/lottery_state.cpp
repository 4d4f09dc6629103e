#include "garage/items/lottery_state.h"

#include <nlohmann/json.hpp>

#include "player/profile_data.h"

using namespace engine;

namespace {

constexpr char PrizeLeft[] = "prizeLeft";
constexpr char CostIndex[] = "currentLotteryCostIndex";

LotteryState StateFrom(const Json& stored) {
    const Json& stock = MemberOf(stored, PrizeLeft);
    if (!stock.is_null() && !stock.is_array()) throw JsonShapeError("the stock is not a list");
    LotteryState state{.currentLotteryCostIndex = std::max(0, FromJson<int>(MemberOf(stored, CostIndex)))};
    for (const Json& left : stock) state.prizeLeft.push_back(FromJson<int>(left));
    return state;
}

}  // namespace

std::string WriteLotteryState(const LotteryState& state) {
    return IndentedJson({{PrizeLeft, state.prizeLeft}, {CostIndex, state.currentLotteryCostIndex}});
}

std::optional<LotteryState> ReadLotteryState(std::string_view text) {
    try {
        if (const Json stored = ParseJson(text); !stored.empty()) return StateFrom(stored);
    } catch (const JsonError& error) {
        LogError("The saved lottery is unreadable, so the board starts afresh: {}", error.what());
    }
    return std::nullopt;
}
