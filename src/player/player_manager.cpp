/*
 * Shows who the player is: nickname, level and avatar. At start the nickname comes from the
 * preferences, else from the server, and if the server has none either, a prompt asks for it. A
 * new nickname is sent to the server first and kept locally only once accepted. The level is not
 * stored with the profile but worked out from the FreeEXP count, and the last level reached is
 * remembered for the car tier limit.
 */
#include "player/player_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/platform/device.h"
#include "engine/scene/singleton.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget.h"
#include "player/catalogue.h"
#include "player/flat_reply.h"
#include "player/inventory_manager.h"
#include "player/names.h"

using namespace engine;

namespace {

constexpr std::string_view Success = "success";

// Does nothing for a label that is not set, so callers need not check.
void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

std::optional<PlayerManager::ServerResponse> PlayerManager::ServerResponse::Parse(std::string_view body) {
    const auto reply = FlatReply::Parse(body);
    if (!reply) return std::nullopt;
    return ServerResponse{.status = reply->Text("status"), .nickname = reply->Text("nickname")};
}

void PlayerManager::Awake() {
    RegisterSingleton(Instance, *this);
}

void PlayerManager::Start() {
    LoadNickname();
    LoadSelectedAvatar();
    Service<Device>().SetKeepScreenAwake(true);
    HideRussianOnlyObjects();
}

// Searches from the highest level down and stops at the first whose cumulative threshold is met.
// If levels 1, 2 and 3 needed 0, 100 and 300, then 150 would give level 2. This is more than a
// query: it also updates playerLevel and the level label.
int PlayerManager::CalculatePlayerLevel(int freeXP) {
    const auto reached = std::find_if(levelData.rbegin(), levelData.rend(),
                                      [freeXP](const auto& row) { return freeXP >= row.second.experience; });
    int level = 1;
    if (reached != levelData.rend()) level = playerLevel = reached->first;
    ShowLevel(level);
    return level;
}

void PlayerManager::ShowLevel(int level) {
    SetText(profileLevelText, fmt::format("{} {}", level, Service<Translations>().Translate("Level")));
}

int PlayerManager::GetPlayerLevel() {
    return CalculatePlayerLevel(InventoryManager::Instance->GetCurrencyAmount(items::FreeEXP));
}

int PlayerManager::GetMaxCarLevelForPlayer() const {
    // Uses the remembered level, not the current FreeEXP, so call GetPlayerLevel first when the
    // experience may have changed. A level outside the table allows tier 1.
    return levelData.contains(playerLevel) ? levelData.at(playerLevel).maxCarTier : 1;
}

// The table is walked in rising order of level, so the first row that allows the tier is the
// lowest such level. With tier 1 at level 1, tier 2 at level 5 and tier 4 at level 10, a car of
// tier 3 needs level 10.
int PlayerManager::GetRequiredPlayerLevelForCar(int carLevel) const {
    for (const auto& [level, row] : levelData) {
        if (row.maxCarTier >= carLevel) return level;
    }
    return 1;
}

const std::string& PlayerManager::GetUserId() const {
    return Service<ServerClient>().UserId();
}

void PlayerManager::LoadNickname() {
    // The saved nickname wins, and the server is asked only when there is none.
    if (!Service<Preferences>().HasKey(nicknamePrefKey)) return CheckNicknameOnServer();
    const std::string nickname = Service<Preferences>().GetString(nicknamePrefKey);
    ShowNickname(nickname);
    LogInfo("Найден никнейм в префс: {}", nickname);
}

void PlayerManager::CheckNicknameOnServer() {
    lookUp_ = StartTask(LookUpNickname());
}

Task<> PlayerManager::LookUpNickname() {
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(apiUrl, "get");
    LogInfo("Ответ сервера (CheckNicknameOnServer): {}", response.body);
    // A failed request does not open the prompt, because the player may already have a nickname on
    // the server. Nothing is saved, so the next start asks again.
    if (!response.success) co_return LogError("Ошибка подключения к серверу: {}", response.error);
    const auto reply = ServerResponse::Parse(response.body);
    if (!reply) co_return;

    // Here the server did answer, and it knows no nickname for this player.
    if (reply->status != Success || reply->nickname.empty()) co_return ShowNicknameInput();
    KeepNickname(reply->nickname);
    LogInfo("Найден никнейм на сервере: {}", reply->nickname);
}

void PlayerManager::ShowNicknameInput() {
    if (!setNicknameWindow) return;
    SetPromptActive(true);
    Event<>& clicked = submitNicknameButton->Clicked;
    // The prompt can be opened more than once. Without this, each opening would add another
    // handler and one click would send the nickname several times. Handlers added elsewhere are
    // dropped too.
    clicked.UnsubscribeAll();
    clicked.Subscribe(this, &PlayerManager::SaveNickname);
    if (buttonSound) clicked.Subscribe(buttonSound->Get<AudioSource>(), &AudioSource::Play);
    SetText(errorText, "");
}

// The field and the button are switched along with the window, and both must be set whenever the
// window is.
void PlayerManager::SetPromptActive(bool active) {
    if (!setNicknameWindow) return;
    setNicknameWindow->SetActive(active);
    nicknameInputField->Object().SetActive(active);
    submitNicknameButton->Object().SetActive(active);
}

void PlayerManager::SaveNickname() {
    const std::string nickname = nicknameInputField->Text();
    if (nickname.empty()) {
        LogInfo("Введите никнейм!");
        return SetText(errorText, Service<Translations>().Translate("Garage.SetNickname.Error.EnterNickname"));
    }
    StartTask(SetNicknameOnServer(nickname));
}

// Takes the nickname by value: the task outlives SaveNickname, whose local string is gone by the
// time the reply arrives.
Task<> PlayerManager::SetNicknameOnServer(std::string nickname) {
    const HttpForm fields = {{"nickname", nickname}};
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(apiUrl, "set", fields);
    LogInfo("Ответ сервера (SetNicknameOnServer): {}", response.body);
    if (!response.success) {
        LogError("Ошибка при отправке никнейма на сервер: {}", response.error);
        co_return SetText(errorText, "Ошибка подключения к серверу!");
    }
    const auto reply = ServerResponse::Parse(response.body);
    if (!reply) co_return;

    if (reply->status != Success) {
        LogError("Ошибка сервера: {}", reply->status);
        // The server's status doubles as the error text. The prompt stays open, so the player can
        // try another nickname.
        co_return SetText(errorText, reply->status);
    }
    KeepNickname(nickname);
    LogInfo("Никнейм {} сохранен на сервере и в префс.", nickname);
    SetPromptActive(false);
}

void PlayerManager::KeepNickname(const std::string& nickname) {
    Service<Preferences>().SetString(nicknamePrefKey, nickname);
    Service<Preferences>().Save();
    ShowNickname(nickname);
}

void PlayerManager::ShowNickname(const std::string& nickname) {
    SetText(nicknameHangarText, nickname);
    SetText(nicknameProfileText, nickname);
    // Comes after both labels have their new text, since the layouts have to fit it.
    UpdateNicknameUI();
}

void PlayerManager::UpdateNicknameUI() {
    if (nicknameHangarButton) nicknameHangarButton->RebuildLayout();
    if (nicknameHangarButtonContainerLayout) nicknameHangarButtonContainerLayout->RebuildLayout();
}

void PlayerManager::LoadSelectedAvatar() {
    // A list set on this component takes precedence over the catalogue's.
    const auto& avatars = (avatarList ? *avatarList : Service<Catalogue>().avatarList).avatars;
    const auto chosen = std::ranges::find(avatars, Service<Preferences>().GetString(avatarPrefKey), &Item::name);
    // With no saved choice, or one that is no longer in the list, the first avatar is shown. The
    // list must therefore hold at least one.
    const std::string& picture = (chosen == avatars.end() ? avatars.front() : *chosen).icon;
    if (selectedAvatarImageProfile) selectedAvatarImageProfile->picture = picture;
    if (selectedAvatarImageHangar) selectedAvatarImageHangar->picture = picture;
}

void PlayerManager::HideRussianOnlyObjects() {
    // The language of the translations decides this, not the player's saved region.
    if (Service<Translations>().Language() == "Russian") return;
    for (const auto& object : gameObjectsToHide) object->SetActive(false);
}

void PlayerManager::AddCurrencyFromAds(const std::string& currencyName, int amount) {
    // The count changes before the event is raised, so listeners that read the amount see the new
    // one.
    InventoryManager::Instance->AddItem(currencyName, amount);
    OnCurrencyChanged.Raise();
}
