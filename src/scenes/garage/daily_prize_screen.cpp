/*
 * Builds the two pop-ups of the daily prize, the offer to claim it and the reward that follows,
 * and gives their parts to DailyPrizeManager. A click on the claim button goes straight to the
 * manager's ClaimPrize. The manager must be created before the offer, whose button is bound to it.
 */
#include "garage/rewards/daily_prize_manager.h"
#include "player/names.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_parts.h"
#include "scenes/garage/reward_screens.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

// Closed until the server's date says that a prize is due.
SceneObject& PrizePanel(Parent parent, DailyPrizeManager& manager) {
    const WindowParts window = ModalWindow(parent, "DailyPrize", "Specials.DailyPrize.Title", WindowSize::Small);
    SceneObject& stage = Area(window.body, {.name = "Stage", .size = {0, 200}, .flex = Wide});
    Sunburst(stage, BrightAccent.WithAlpha(0.6f), {.size = Vec2(300)});
    // The offer's picture is fixed to Gold, while the reward's picture, name and amount are left
    // to the manager.
    Illustration(stage, ItemPicture(items::Gold), {.size = Vec2(140), .pin = Center});
    Icon(stage, "calendar", {.size = Vec2(MediumIcon + Gap), .pin = TopRight, .margin = {150, SmallGap}}, Paper);
    Text(window.body, "Specials.DailyPrize.Text", Body.Wrapped().Centered());
    Button& claim = HeroButton(Row(window.body, {.justify = Align::Center}), "Specials.DailyPrize.Claim",
                               {.name = "ClaimDailyPrize", .size = {340, 88}});
    claim.Clicked.Subscribe(&manager, &DailyPrizeManager::ClaimPrize);
    return window.root;
}

}  // namespace

void AddDailyPrize(GarageHome& home) {
    // On the home's root and not in a slot, so that it runs even while PopupQueue keeps the
    // prize's slot inactive.
    auto& manager = home.root.AddChild("DailyPrizes").Add<DailyPrizeManager>();
    manager.prizePanel = PrizePanel(home.PopupSlot(Popup::DailyPrize), manager);

    // The reward has a slot of its own, so the queue doesn't show it together with the offer.
    const RewardWindowParts reward = RewardWindow(home.PopupSlot(Popup::DailyPrizeReward), "DailyPrizeReward");
    const RewardCardParts card = RewardCard(reward.cards);
    manager.winPopup = reward.window.root;
    manager.winPopupTitleText = reward.window.title;
    manager.winPopupDesciptionText = reward.description;
    manager.winPopupIcon = card.icon;
    manager.winPopupItemNameText = card.name;
    manager.winPopupQuantityText = card.amount;
}
