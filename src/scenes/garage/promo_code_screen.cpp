/*
 * Builds two windows for promo codes and puts a PromoCodeRedeemer on the first one's root, to work
 * the parts it is handed. The home menu's button opens the window with the input; the reward
 * window is just built here and passed over with its card row and card template.
 */
#include "garage/rewards/promo_code_redeemer.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/reward_parts.h"
#include "scenes/garage/reward_screens.h"

using namespace engine;
using namespace theme;

void AddPromoCodes(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "PromoCodes", "Promo.Title", WindowSize::Small);
    OpensOnClick(home.menus.promoCodeButton, window.root);
    Icon(Row(window.body, {.justify = Align::Center}), "promo", {.size = Vec2(LargeIcon)}, BrightAccent);
    Text(window.body, "Promo.Text", Body.Wrapped().Centered());
    auto& redeemer = window.root.Add<PromoCodeRedeemer>();
    redeemer.promoCodeInputField = InputField(window.body, "Promo.Placeholder", {.name = "PromoCodeInput"});
    // A server's refusal can be long: it wraps, shrinks and at worst is cut, within its own lines.
    redeemer.errorText =
        Text(window.body, "", Caption.Wrapped().Centered().Colored(Bad), {.name = "PromoCodeStatus", .size = {0, 48}});
    redeemer.redeemButton = PrimaryButton(Row(window.body, {.justify = Align::Center}), "Promo.Redeem",
                                          {.name = "Redeem", .size = {300, ThumbSize}});

    const RewardWindowParts reward = RewardWindow(home.windows, "PromoReward", "Reward.Title", "Promo.Reward.Text");
    redeemer.rewardWindow = reward.window.root;
    redeemer.rewardCardParent = reward.cards;
    // The template builds its card hidden, so a card made from it stays unseen until it is
    // activated.
    redeemer.rewardCardTemplate = RewardCardTemplate;
}
