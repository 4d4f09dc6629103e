#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "player/level_table.h"
#include "player/preference_keys.h"
#include "player/server_client.h"

namespace engine {
class Button;
class Image;
class Label;
class TextField;
class Widget;
}  // namespace engine

struct AvatarListSO;

// The garage's profile component: the player's level, nickname and avatar. It ends with its scene.
// A scene may leave out any label, picture or layout, and the nickname prompt as a whole.
class PlayerManager : public engine::Component {
public:
    static inline engine::Ref<PlayerManager> Instance;
    static inline engine::Event<> OnCurrencyChanged;  // raised by AddCurrencyFromAds alone

    static constexpr const char* apiUrl = endpoints::Nickname;
    static constexpr const char* avatarPrefKey = prefs::SelectedAvatar;
    static constexpr const char* nicknamePrefKey = prefs::Nickname;

    // The reply of both nickname requests.
    struct ServerResponse {
        std::string status;  // "success", or why the server refused
        std::string nickname;

        // None, with an error line, when the body is not a JSON object.
        static std::optional<ServerResponse> Parse(std::string_view body);
    };

    engine::Ref<engine::SceneObject> setNicknameWindow;
    engine::Ref<engine::TextField> nicknameInputField;
    engine::Ref<engine::Button> submitNicknameButton;
    engine::Ref<engine::Label> errorText;
    engine::Ref<engine::SceneObject> buttonSound;  // holds an AudioSource; none for a button that sounds by itself

    engine::Ref<engine::Label> nicknameProfileText;
    engine::Ref<engine::Label> nicknameHangarText;
    engine::Ref<engine::Widget> nicknameHangarButton;
    engine::Ref<engine::Widget> nicknameHangarButtonContainerLayout;

    engine::Ref<engine::Image> selectedAvatarImageProfile;
    engine::Ref<engine::Image> selectedAvatarImageHangar;
    const AvatarListSO* avatarList = nullptr;  // none: the catalogue's

    int playerLevel = 0;  // the level calculated last; 0 before that
    engine::Ref<engine::Label> profileLevelText;
    std::vector<engine::Ref<engine::SceneObject>> gameObjectsToHide;  // unless the language is Russian

    const LevelTable levelData = MakeLevelTable();

    void Awake() override;
    void Start() override;

    // The level

    // Also remembers the level and shows it.
    int CalculatePlayerLevel(int freeXP);
    int GetPlayerLevel();
    // At the level calculated last; 1 before that.
    int GetMaxCarLevelForPlayer() const;
    // 1 for a tier that no level allows.
    int GetRequiredPlayerLevelForCar(int carLevel) const;

    // The profile

    const std::string& GetUserId() const;
    void CheckNicknameOnServer();
    // Until the look-up has ended, it is not known whether the prompt will open.
    bool IsCheckingNickname() const { return static_cast<bool>(lookUp_); }
    void ShowNicknameInput();
    void SaveNickname();
    engine::Task<> SetNicknameOnServer(std::string nickname);
    void UpdateNicknameUI();
    void LoadSelectedAvatar();
    void AddCurrencyFromAds(const std::string& currencyName, int amount);

private:
    void ShowLevel(int level);
    void LoadNickname();
    engine::Task<> LookUpNickname();
    void KeepNickname(const std::string& nickname);
    void ShowNickname(const std::string& nickname);
    void SetPromptActive(bool active);
    void HideRussianOnlyObjects();

    engine::TaskHandle lookUp_;
};
