#pragma once

#include "scenes/theme/theme.h"

// What every screen shows a prize with.

inline constexpr char RevealSound[] = "sounds/reveal.ogg";
inline constexpr char PurchaseSound[] = "sounds/purchase.ogg";

// In place of the sound it had.
void PlayOnOpening(engine::SceneObject& window, const std::string& sound);

struct RewardCardParts {
    engine::SceneObject& root;
    engine::Image& icon;    // the child "ItemIcon"
    engine::Label& name;    // the child "ItemName"
    engine::Label& amount;  // the child "ItemAmount"
};

RewardCardParts RewardCard(theme::Parent parent, const theme::Box& box = {});
// The same card as an engine::Template.
engine::SceneObject& RewardCardTemplate(engine::SceneObject& parent);

// A lit place in a window's body. Returns the row that holds the cards, named "Cards".
engine::SceneObject& RewardStage(theme::Parent parent);

struct RewardWindowParts {
    theme::WindowParts window;   // built closed; it plays a fanfare whenever it opens
    engine::Label& description;  // the title is window.title
    engine::SceneObject& cards;  // an empty row: put a RewardCard in it, or instantiate RewardCardTemplate under it
    engine::Button& claim;       // named "Claim"; it closes the window
};

// The "you received" window. It lies above the other windows.
RewardWindowParts RewardWindow(theme::Parent parent, std::string name, const theme::Words& title = "Reward.Title",
                               const theme::Words& description = "");
