#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

class FlatReply;

struct LeaderboardEntry {
    int position = 0;  // 1 is first
    std::string user_id;
    std::string nickname;
    int exp = 0;

    static LeaderboardEntry From(const FlatReply& reply);
};

struct LeaderboardResponse {
    std::vector<LeaderboardEntry> top;
    std::vector<LeaderboardEntry> aroundPlayer;  // may be empty

    static LeaderboardResponse From(const FlatReply& reply);
};

// Asks the game server for the leaderboard whenever it is enabled, and lists the top entries and, when the server
// sends them, a separator and the entries around the player. The player's own card is highlighted.
class LeaderboardManager : public engine::Component {
public:
    std::string apiUrl;  // empty: the game server's leaderboard
    // Its labels "position", "nickname" and "exp"; its root's image takes the highlight.
    engine::Template leaderboardCardTemplate;
    engine::Template separatorTemplate;
    engine::Ref<engine::SceneObject> leaderboardContainer;
    engine::Color highlightColor;
    engine::Color adminHighlightColor;
    engine::Color teamHighlightColor;
    std::set<std::string> adminUserIds;  // they only colour nicknames
    std::set<std::string> teamUserIds;

    void Awake() override;
    void OnEnable() override;

    void CreateLeaderboardCards(const LeaderboardResponse& response);
    void CreateLeaderboardCard(const LeaderboardEntry& entry, bool isCurrentPlayer);

private:
    engine::Task<> GetLeaderboardData();

    std::string currentUserId;
};
