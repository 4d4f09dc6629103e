/*
 * Builds the full-size window in which a CardRevealPopup shows its prizes. The popup receives the
 * panel, the row for the cards, a template for making them and the claim button, and fills the row
 * itself.
 */
#include "scenes/garage/reveal_window.h"

#include "garage/items/card_reveal_popup.h"
#include "scenes/garage/reward_parts.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 CardSize{240, 320};

// Its width comes from a strut instead of being its own, so that a crowded row can squeeze it.
SceneObject& RevealCard(SceneObject& parent) {
    const RewardCardParts card = RewardCard(parent, {.size = {0, CardSize.y}, .hidden = true});
    // Cleared after RewardCard has merged the box with its own defaults, whose width is 196.
    card.root.Get<Widget>()->size.x = 0;
    Area(card.root, {.name = "Strut", .size = {CardSize.x - 2 * Gap, 0}});
    // A second picture beside the ItemIcon that RewardCard adds; it starts hidden.
    Illustration(card.root, "",
                 {.name = "TankIcon", .size = {0, 210}, .flex = Wide, .pin = Top, .margin = Vec2(Gap), .hidden = true});
    return card.root;
}

}  // namespace

void AddRevealWindow(CardRevealPopup& owner) {
    const WindowParts window = ModalWindow(owner, "Reveal", "Reward.Title", WindowSize::Full, WindowLayer + 1);
    PlayOnOpening(window.root, RevealSound);
    SceneObject& stage = Area(window.body, {.name = "Stage", .flex = Fill});
    Glow(stage, Accent.WithAlpha(0.5f), {.size = Vec2(760)});
    Sunburst(stage, BrightAccent.WithAlpha(0.55f), {.size = Vec2(960)});

    owner.winPopupPanel = window.root;
    owner.itemsParent = Row(stage, {.name = "Cards", .flex = Fill, .justify = Align::Center}).Get<Widget>();
    owner.itemCardTemplate = RevealCard;
    owner.claimButton = HeroButton(Row(window.body, {.justify = Align::Center}), "Reward.Claim", {.name = "Claim"});
    // Closing the window this way must clear the popup's cards too.
    window.close.Clicked.Subscribe(&owner, &CardRevealPopup::ClearItemsDisplay);
}
