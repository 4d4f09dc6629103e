#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

// Invites Russian-speaking players who have run more than ten races to the game's channel, until they turn it down.
class UI_Telegram_Noise : public engine::Component {
public:
    static constexpr char SubscribedKey[] = "telegramSubscribed";  // 1: turned down for good, on this device

    engine::Ref<engine::SceneObject> objectToHide;  // the panel
    engine::Ref<engine::Button> giveupButton;

    void Start() override;
    void Subscribe();
};
