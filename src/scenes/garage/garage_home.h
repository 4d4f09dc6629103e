#pragma once

#include "scenes/theme/theme.h"

class PlayerManager;

// Pop-ups that can be due together, in the order the player meets them.
enum class Popup { Agreement, Nickname, LevelReward, DailyPrize, DailyPrizeReward, ChannelInvitation, Count };

// The garage's home screen while the scene is being built. Each other screen is one function that takes this, builds
// its window and binds its button. The whole scene is inactive until all of them have run.
struct GarageHome {
    struct TopBar {
        engine::Button& profileButton;
        engine::Image& avatar;
        engine::Label& nickname;
        engine::Label& rank;
        engine::Button& messagesButton;
        engine::Button& settingsButton;
    };

    struct Menus {
        engine::SceneObject& root;
        engine::Button& upgradesButton;
        engine::Button& shopButton;
        engine::Button& inventoryButton;
        engine::Button& lotteryButton;
        engine::Button& startBoxButton;
        engine::Button& offersButton;
        engine::Button& freeGoldButton;
        engine::Button& promoCodeButton;
        engine::Button& leaderboardButton;
    };

    // The parent for a pop-up's panel, which counts as on while it is active. A slot is itself inactive while a panel
    // of an earlier slot is on, so the component that switches the panel belongs elsewhere.
    engine::SceneObject& PopupSlot(Popup order) const;

    engine::SceneObject& root;     // always active
    engine::SceneObject& screen;   // the canvas of the bar and the menus; inactive while the upgrade screen is open
    engine::SceneObject& windows;  // the parent for windows
    engine::SceneObject& popups;
    PlayerManager& player;
    TopBar bar;
    Menus menus;
};

GarageHome BuildGarageHome(engine::SceneObject& root);

void OpensOnClick(engine::Button& button, engine::SceneObject& window);

// The player's Credits and Gold, for the header of a window that hides the top bar.
void AddBalances(theme::Parent header);
