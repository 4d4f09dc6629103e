/*
 * Takes the player from the loading screen to the garage or the tutorial race. It waits for a
 * connection, asks the server for the profile, checks the reply and copies it into Preferences.
 * HandleReply sets the order: ban, then version, then import, so a player who is turned away has
 * nothing imported. A load that cannot go on ends in Stop with a message; otherwise LoadMainScene
 * picks the scene by a key in Preferences.
 */
#include "startup/initial_data_loader.h"

#include <nlohmann/json.hpp>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_screen_manager.h"
#include "player/names.h"
#include "player/preference_keys.h"
#include "services/analytics.h"
#include "startup/profile_import.h"
#include "startup/scene_loader.h"
#include "startup/version.h"

using namespace engine;

namespace {

// One part of the profile. `process` gets the member's text and returns false to end the import,
// upon which `failureTerm` is shown.
struct ImportStep {
    const char* key;  // in the reply's user_data
    bool (*process)(Preferences&, const std::string&);
    const char* statusTerm;
    const char* failureTerm;
};

// Run from top to bottom. ImportProfile also demands every key listed here, so a new step makes it
// refuse profiles that lack its key.
constexpr ImportStep ImportSteps[] = {
    {"inventory", ProcessInventoryData, "InitialLoader.ProcessInventoryData", "InitialLoader.inventoryErr"},
    {"cars", ProcessCarsData, "InitialLoader.ProcessCarsData", "InitialLoader.carsErr"},
    {"promo_codes", ProcessPromoCodes, "InitialLoader.ProcessPromoCodes", "InitialLoader.promoErr"},
    {"lottery_states", ProcessLotteryStates, "InitialLoader.ProcessLotteryStates", "InitialLoader.lotteryErr"},
};

// A bare number or flag counts as its text, as servers often send "ban".
TextMap ReadUserData(Json members) {
    for (Json& value : members) {
        if (value.is_number() || value.is_boolean()) value = CompactJson(value);
    }
    return FromJson<TextMap>(members);
}

// The number 1 and the text "1" both count, since ReadUserData has already turned numbers into
// text. A profile without the member is not banned.
bool IsBanned(const TextMap& profile) {
    return profile.contains("ban") && profile.at("ban") == "1";
}

}  // namespace

InitialDataLoader::ServerResponse InitialDataLoader::ServerResponse::Parse(std::string_view body) {
    if (body.empty()) return {};
    const Json reply = ParseJson(body);
    // Without success the other members are not even read, and the caller sees the same response
    // as for an empty body.
    if (!FromJson<bool>(MemberOf(reply, "success"))) return {};

    ServerResponse response{.success = true, .is_russian = FromJson<bool>(MemberOf(reply, "is_russian"))};
    // A null profile or version leaves its optional unset. HandleReply takes the first for a new
    // player, and PassesVersionGate takes the second for no minimum.
    if (const Json& profile = MemberOf(reply, "user_data"); !profile.is_null())
        response.user_data.emplace(ReadUserData(profile));
    if (const Json& version = MemberOf(reply, "min_version"); !version.is_null())
        response.min_version = FromJson<std::string>(version);
    return response;
}

void InitialDataLoader::Start() {
    // Goes first because Analytics drops events until it is initialized, and both the event below
    // and the one in LoadMainScene depend on it.
    Service<Analytics>().Initialize();
    StartTask(InitialDataLoadRoutine());
    if (!Service<Preferences>().HasKey(prefs::Cars)) Service<Analytics>().DesignEvent("Game:StartLoading");
}

Task<> InitialDataLoader::InitialDataLoadRoutine() {
    UpdateStatus(Translate("InitialLoader.CheckInetrnet"));
    co_await CheckInternetConnectionRoutine();
}

Task<> InitialDataLoader::CheckInternetConnectionRoutine() {
    const bool online = co_await Service<ServerClient>().CheckInternetConnection(Prober::Startup);
    if (!online) {
        UpdateStatus(Translate("InitialLoader.WaitingForConnection"));
        co_return ShowNoInternetError();
    }
    UpdateStatus(Translate("InitialLoader.CheckServerConnection"));
    co_await LoadDataFromServer();
}

// The waiting runs as a task of its own, so the routine that found no connection ends here.
// WaitForInternetConnection starts a new one later.
void InitialDataLoader::ShowNoInternetError() {
    noInternetPanel->SetActive(true);
    StartTask(WaitForInternetConnection());
}

Task<> InitialDataLoader::WaitForInternetConnection() {
    while (true) {
        const bool online = co_await Service<ServerClient>().CheckInternetConnection(Prober::Startup);
        if (online) break;
        // Shows the seconds left, one step a second: 2.5 shows 2.5, 1.5 and 0.5 and so takes three
        // waits. `countdownTime` must be above 0, or the probes follow one another without this
        // pause.
        for (float left = countdownTime; left > 0; --left) {
            UpdateStatus(fmt::format("Re-check after {} seconds....", Service<Culture>().General(left)));
            co_await Seconds(1);
        }
        LogInfo("Повторная проверка подключения к интернету...");
    }
    noInternetPanel->SetActive(false);
    // Starts again from the first step, so the connection is probed once more before the server is
    // asked.
    StartTask(InitialDataLoadRoutine());
}

Task<> InitialDataLoader::LoadDataFromServer() {
    const HttpResponse response = co_await Service<ServerClient>().PostAsPlayer(serverUrl, "get_user_data");
    // A failed request is not taken for a missing profile: the load stops, and only a reply that
    // arrived can lead on as a new player.
    if (!response.success) {
        Stop(Translate("InitialLoader.ServerConnectionErr"));
        co_return LogError("Ошибка при подключении к серверу: {}", response.error);
    }
    LogInfo("Ответ сервера: {}", response.body);
    // Covers the handling as well as the parsing, because PassesVersionGate and ImportProfile also
    // throw JsonShapeError for a profile that cannot be used.
    try {
        HandleReply(ServerResponse::Parse(response.body));
    } catch (const JsonShapeError& error) {
        Stop(Translate("InitialLoader.BadReply"));
        LogError("The server's reply is not a profile: {}", error.what());
    } catch (const JsonError& error) {
        Stop(fmt::format("Ошибка разбора JSON: {}", error.what()));
        LogError("{}", statusText->text);
    }
}

void InitialDataLoader::HandleReply(const ServerResponse& reply) {
    // This path imports nothing and stores no region; LoadMainScene goes by what Preferences
    // already hold.
    if (!reply.success || !reply.user_data) {
        UpdateStatus("Профиль не найден. Загружаем как новый пользователь.");
        return LoadMainScene();
    }
    if (IsBanned(*reply.user_data)) return ShowBanPanel();
    // The version comes first, so an outdated client never imports a profile. Whichever of the two
    // returns false has already put its own message on the screen.
    if (!PassesVersionGate(reply.min_version) || !ImportProfile(*reply.user_data)) return;
    StoreRegion(reply.is_russian);
    UpdateStatus(Translate("InitialLoader.LoadedOk"));
    LoadMainScene();
}

bool InitialDataLoader::PassesVersionGate(const std::optional<std::string>& minVersion) {
    const auto& device = Service<Device>();
    if (!minVersion || device.PlatformKind() == Platform::Web) return true;
    const auto compatible = IsVersionCompatible(device.ApplicationVersion(), *minVersion);
    // There are three outcomes: an empty optional means the versions could not be compared, which
    // is an error in the reply, while a held false means the client is too old.
    if (!compatible)
        throw JsonShapeError(
            fmt::format("cannot compare version {} with {}", device.ApplicationVersion(), *minVersion));
    if (*compatible) return true;
    // Stop sets the text first; UpdateRequiredShow then restyles that same label and adds the
    // button.
    Stop(Translate("InitialLoader.UpdateReq") + *minVersion);
    UpdateRequiredShow();
    return false;
}

bool InitialDataLoader::ImportProfile(const TextMap& profile) {
    // All keys are checked before any step runs, so a profile that lacks one changes nothing in
    // Preferences. The steps below have no such guard: when "promo_codes" fails, "inventory" and
    // "cars" have already been processed.
    for (const ImportStep& step : ImportSteps) {
        if (!profile.contains(step.key)) throw JsonShapeError(fmt::format("\"{}\" is missing", step.key));
    }
    auto& preferences = Service<Preferences>();
    for (const ImportStep& step : ImportSteps) {
        UpdateStatus(Translate(step.statusTerm));
        if (step.process(preferences, profile.at(step.key))) continue;
        Stop(Translate(step.failureTerm));
        return false;
    }
    // The lookups cannot miss, as these three keys were checked above. The flag set here is what
    // sends LoadMainScene to the tutorial.
    if (IsFirstLaunch(profile.at("inventory"), profile.at("cars"), profile.at("promo_codes"))) {
        preferences.SetInt(prefs::IsTutorialActive, 1);
        preferences.Save();
    }
    return true;
}

void InitialDataLoader::StoreRegion(bool isRussian) {
    const char* region = isRussian ? regions::Russia : regions::Other;
    Service<Preferences>().SetString(prefs::PlayerRegion, region);
    Service<Preferences>().Save();
    LogInfo("РЕГИОН УСТАНОВЛЕН: {}", region);
}

void InitialDataLoader::LoadMainScene() {
    // Only the key's presence counts, not its value: a stored 0 still leads to the race, so the
    // key has to be removed before the garage loads.
    if (Service<Preferences>().HasKey(prefs::IsTutorialActive)) {
        UpdateStatus(Translate("InitialLoader.TutorialLoading"));
        Service<Analytics>().DesignEvent("Tutorial:StartLoading");
        LoadSceneWithLoadingScreen(scene_names::Race);
    } else {
        UpdateStatus(Translate("InitialLoader.GarageLoading"));
        LoadSceneWithLoadingScreen(scene_names::Garage);
    }
}

void InitialDataLoader::LoadSceneWithLoadingScreen(const std::string& sceneName) {
    LoadBehindLoadingScreen(GetWorld(), loadingScreenManager.Get(), sceneName);
}

void InitialDataLoader::ShowBanPanel() {
    Stop(Translate("InitialLoader.Banned"));
    banPanel->SetActive(true);
}

void InitialDataLoader::UpdateRequiredShow() {
    UpdateButton->SetActive(true);
    statusText->format.fontSize = 28;
    statusText->color = {1, 0, 0, 1};

    const Platform platform = Service<Device>().PlatformKind();
    // Platforms other than Android and iPhone get an empty link, which is then treated like a
    // store link left blank: the button is hidden and the message stands alone.
    const std::string store = platform == Platform::Android  ? GooglePlayURL
                              : platform == Platform::IPhone ? AppStoreURL
                                                             : "";
    Button& button = *UpdateButton->GetInChildren<Button>();
    if (store.empty()) return button.Object().SetActive(false);
    // `store` is captured by value, since the local is gone by the time of a click.
    button.Clicked.Subscribe(this, [this, store] { Service<Device>().OpenUrl(store); });
}

void InitialDataLoader::UpdateStatus(std::string message) {
    // Logged before the move below, after which `message` no longer holds the text.
    LogInfo("{}", message);
    statusText->text = std::move(message);
}

// Leaves the message as the last status and hides the indicator. It does not end the calling
// routine, so callers must return by themselves.
void InitialDataLoader::Stop(std::string message) {
    UpdateStatus(std::move(message));
    loaderIndicator->SetActive(false);
}

std::string InitialDataLoader::Translate(std::string_view term) const {
    return Service<Translations>().Translate(term);
}
