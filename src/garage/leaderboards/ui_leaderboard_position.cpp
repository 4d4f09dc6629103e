#include "garage/leaderboards/ui_leaderboard_position.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "player/flat_reply.h"
#include "player/player_manager.h"
#include "player/server_client.h"

using namespace engine;

namespace {

constexpr char NotFound[] = "Не найден";

}  // namespace

// The first enable comes before the first frame knows the user id, which therefore sends the first request.
void UI_leaderboard_position::OnEnable() {
    if (!userId.empty()) StartTask(GetLeaderboardPosition());
}

void UI_leaderboard_position::Start() {
    if (apiUrl.empty()) apiUrl = endpoints::LeaderboardPosition;
    userId = PlayerManager::Instance->GetUserId();
    if (userId.empty()) {
        LogError("User ID is null or empty");
        leaderboardPositionText->text = NotFound;
        return;
    }
    StartTask(GetLeaderboardPosition());
}

Task<> UI_leaderboard_position::GetLeaderboardPosition() {
    const HttpForm form = {{"user_id", userId}};
    const HttpResponse response = co_await Service<ServerClient>().Post(apiUrl, form);
    if (!response.success) co_return LogError("Ошибка запроса: {}", response.error);
    const auto reply = FlatReply::Parse(response.body);
    if (!reply) co_return;
    const int position = reply->Int("position");
    leaderboardPositionText->text = position > 0 ? "№ " + std::to_string(position) : NotFound;
}
