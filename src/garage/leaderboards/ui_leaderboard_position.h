#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

// The player's place on the game server's leaderboard, asked for whenever the label is enabled.
class UI_leaderboard_position : public engine::Component {
public:
    engine::Ref<engine::Label> leaderboardPositionText;
    std::string apiUrl;  // empty: the game server's leaderboard position

    void OnEnable() override;
    void Start() override;

private:
    engine::Task<> GetLeaderboardPosition();

    std::string userId;
};
