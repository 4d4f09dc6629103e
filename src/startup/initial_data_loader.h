#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "player/profile_data.h"
#include "player/server_client.h"

namespace engine {
class Label;
class LoadingScreenManager;
}  // namespace engine

// The start-up scene's component. It waits for a connection, downloads the player's profile over the local one and
// opens the tutorial race or the garage. A ban, an old client or a failure leaves its status on the screen for good.
class InitialDataLoader : public engine::Component {
public:
    struct ServerResponse {
        // Throws JsonError, or JsonShapeError for well-formed JSON that does not fit.
        static ServerResponse Parse(std::string_view body);

        bool success = false;
        std::optional<TextMap> user_data;  // each value is itself a JSON text, except "ban"
        std::optional<std::string> min_version;
        bool is_russian = false;
    };

    std::string serverUrl = endpoints::UserData;
    engine::Ref<engine::SceneObject> noInternetPanel;
    engine::Ref<engine::SceneObject> banPanel;
    engine::Ref<engine::Label> statusText;
    float countdownTime = 5;                                         // s between two probes while offline
    engine::Ref<engine::LoadingScreenManager> loadingScreenManager;  // optional
    engine::Ref<engine::SceneObject> UpdateButton;                   // the button is on it or below it
    engine::Ref<engine::SceneObject> loaderIndicator;
    std::string GooglePlayURL;
    std::string AppStoreURL;

    void Start() override;

    void LoadSceneWithLoadingScreen(const std::string& sceneName);

private:
    engine::Task<> InitialDataLoadRoutine();
    engine::Task<> CheckInternetConnectionRoutine();
    engine::Task<> WaitForInternetConnection();
    engine::Task<> LoadDataFromServer();
    void ShowNoInternetError();

    void HandleReply(const ServerResponse& reply);
    bool PassesVersionGate(const std::optional<std::string>& minVersion);
    bool ImportProfile(const TextMap& profile);
    void StoreRegion(bool isRussian);
    void LoadMainScene();

    void ShowBanPanel();
    void UpdateRequiredShow();
    void UpdateStatus(std::string message);
    // Shows a final status.
    void Stop(std::string message);
    std::string Translate(std::string_view term) const;
};
