#pragma once

// The keys of the local save that more than one component uses. A key with one user is spelled beside that user.
namespace prefs {

// The profile: the server's copy replaces these at every start.
inline constexpr char Inventory[] = "Inventory";
inline constexpr char Cars[] = "Cars";
inline constexpr char UsedPromoCodes[] = "UsedPromoCodes";
inline constexpr char LotteryStatePrefix[] = "LotteryState_";  // followed by the lottery's id
inline constexpr char StartBoxLotteryState[] = "LotteryState_StartBox";
inline constexpr char PlayerRegion[] = "PlayerRegion";

inline constexpr char IsTutorialActive[] = "IsTutorialActive";  // its presence is the flag
inline constexpr char NewInventoryItemsCount[] = "NewInventoryItemsCount";
inline constexpr char AgreementAccepted[] = "AgreementAccepted";
inline constexpr char LastDailyPrizeDate[] = "LastDailyPrizeDate";
inline constexpr char Nickname[] = "Nickname";
inline constexpr char SelectedAvatar[] = "SelectedAvatar";

}  // namespace prefs
