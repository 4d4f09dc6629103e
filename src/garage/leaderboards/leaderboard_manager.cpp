#include "garage/leaderboards/leaderboard_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/text/culture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/flat_reply.h"
#include "player/server_client.h"

using namespace engine;

namespace {

std::vector<LeaderboardEntry> Entries(const FlatReply& reply, std::string_view field) {
    std::vector<LeaderboardEntry> entries;
    for (const FlatReply& entry : reply.List(field)) entries.push_back(LeaderboardEntry::From(entry));
    return entries;
}

Label& LabelAt(const SceneObject& card, std::string_view name) {
    return *Ref<Label>(card.FindDescendant(name)->Get<Label>());
}

}  // namespace

LeaderboardEntry LeaderboardEntry::From(const FlatReply& reply) {
    return {.position = reply.Int("position"),
            .user_id = reply.Text("user_id"),
            .nickname = reply.Text("nickname"),
            .exp = reply.Int("exp")};
}

LeaderboardResponse LeaderboardResponse::From(const FlatReply& reply) {
    return {.top = Entries(reply, "top"), .aroundPlayer = Entries(reply, "aroundPlayer")};
}

void LeaderboardManager::Awake() {
    currentUserId = Service<Device>().UniqueId();
    if (apiUrl.empty()) apiUrl = endpoints::Leaderboard;
}

void LeaderboardManager::OnEnable() {
    StartTask(GetLeaderboardData());
}

Task<> LeaderboardManager::GetLeaderboardData() {
    const HttpForm form = {{"user_id", currentUserId}};
    const HttpResponse response = co_await Service<ServerClient>().Post(apiUrl, form);
    if (!response.success) co_return LogError("Error fetching leaderboard data: {}", response.error);
    LogInfo("Leaderboard data: {}", response.body);
    const auto reply = FlatReply::Parse(response.body);
    if (!reply) co_return;  // the list stays as it was
    CreateLeaderboardCards(LeaderboardResponse::From(*reply));
}

void LeaderboardManager::CreateLeaderboardCards(const LeaderboardResponse& response) {
    leaderboardContainer->DestroyChildren();
    for (const LeaderboardEntry& entry : response.top) CreateLeaderboardCard(entry, entry.user_id == currentUserId);
    if (response.aroundPlayer.empty()) return;
    Instantiate(separatorTemplate, *leaderboardContainer);
    for (const LeaderboardEntry& entry : response.aroundPlayer)
        CreateLeaderboardCard(entry, entry.user_id == currentUserId);
}

// Nicknames come from other players: they are shown as plain text, and a long one shrinks and is cut by its label.
void LeaderboardManager::CreateLeaderboardCard(const LeaderboardEntry& entry, bool isCurrentPlayer) {
    SceneObject& card = Instantiate(leaderboardCardTemplate, *leaderboardContainer);
    LabelAt(card, "position").text = std::to_string(entry.position);
    Label& nickname = LabelAt(card, "nickname");
    nickname.text = entry.nickname;
    LabelAt(card, "exp").text = Service<Culture>().Grouped(entry.exp);
    if (isCurrentPlayer) card.Get<Image>()->color = highlightColor;
    if (adminUserIds.contains(entry.user_id)) nickname.color = adminHighlightColor;
    if (teamUserIds.contains(entry.user_id)) nickname.color = teamHighlightColor;
}
