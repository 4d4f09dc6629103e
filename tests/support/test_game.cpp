/*
 * Builds the game on top of TestApp and prepares the save it starts from. The Open functions write
 * the preferences first, then SkipStartup loads the scene and runs one frame, so the scene finds
 * the save in place. A restart replaces the application and builds a new Game on it from the
 * current setup.
 */
#include "support/test_game.h"

#include <fstream>

#include "engine/storage/data_folder.h"
#include "player/flat_reply.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "player/selected_car_manager.h"
#include "scenes/managers.h"
#include "services/analytics.h"

using namespace engine;

namespace {

ApplicationSettings SettingsFor(const GameSetup& setup) {
    ApplicationSettings settings = setup.offscreen ? OffscreenSettings() : TestSettings();
    settings.version = setup.version;
    settings.size = setup.size;
    settings.touch = setup.touch;
    settings.recordSound = setup.recordSound;
    settings.seed = setup.seed;
    settings.system.platform = setup.platform;
    settings.system.languageCode = setup.language;
    return settings;
}

}  // namespace

// The base is built first, so SettingsFor reads gameSetup before it is moved into setup.
TestGame::TestGame(GameSetup gameSetup) : TestApp(SettingsFor(gameSetup)), setup(std::move(gameSetup)) {
    StartGame();
}

void TestGame::StartGame() {
    GameOptions options = setup.options;
    options.serverClock = [this] { return ServerTime(); };
    game_.emplace(World(), options);
}

void TestGame::OpenGarage(const ReturningPlayer& player) {
    WriteSave(player);
    SkipStartup(scene_names::Garage);
}

void TestGame::OpenRace(const ReturningPlayer& player) {
    WriteSave(player);
    // The managers are added before the next two lines go through their Instance pointers.
    AddManagers(Scene());
    // The player must own at least one car, as front() needs an entry. The cast below throws
    // std::bad_cast if the item is not a car.
    const DataAsset* car = ItemManager::Instance->GetItemByFileName(player.cars.front().first);
    SelectedCarManager::Instance->SetSelectedCar(dynamic_cast<const CarSO&>(*car));
    SkipStartup(scene_names::Race);
}

void TestGame::OpenTutorial() {
    WriteSave({.cars = {}, .settledIn = false});
    Prefs().SetInt(prefs::IsTutorialActive, 1);
    SkipStartup(scene_names::Race);
}

void TestGame::OpenManagersOnly(const ReturningPlayer& player) {
    WriteSave(player);
    World().Scenes().Define("Managers", {.build = AddManagers});
    SkipStartup("Managers");
}

void TestGame::WriteSave(const ReturningPlayer& player) {
    Prefs().SetString(prefs::Inventory, ToIndentedJson(player.items));
    Prefs().SetString(prefs::Cars, ToIndentedJson(player.cars));
    // A region stored earlier is kept, so a test can set its own before it opens a scene.
    if (!Prefs().HasKey(prefs::PlayerRegion)) Prefs().SetString(prefs::PlayerRegion, regions::Other);
    if (player.settledIn) {
        Prefs().SetInt(prefs::AgreementAccepted, 1);
        Prefs().SetString(prefs::Nickname, "Tester");
        // Taken from the server's clock rather than the wall clock, as the two can differ after
        // SetServerTime.
        Prefs().SetString(prefs::LastDailyPrizeDate, FormatIsoDate(ServerTime()));
    }
    Prefs().Save();
}

void TestGame::SkipStartup(const std::string& scene) {
    Service<Analytics>().Initialize();
    World().Scenes().Load(scene);
    Step();
}

bool TestGame::ReachScene(const std::string& name) {
    constexpr float LoadingScreenFade = 0.3f;  // s
    const SceneDirector& scenes = World().Scenes();
    if (!StepUntil([&] { return scenes.ActiveName() == name && !scenes.IsLoading(); })) return false;
    Advance(LoadingScreenFade);
    return true;
}

void TestGame::Restart() {
    App().Quit();
    RestartWithoutQuitting();
}

void TestGame::RestartWithoutQuitting() {
    // Relaunch replaces the World, so StartGame must follow to build a Game on the new one.
    Relaunch(SettingsFor(setup));
    StartGame();
}

std::string TestGame::UserId() {
    return Service<Device>().UniqueId();
}

std::vector<std::string> TestGame::AnalyticsEvents() {
    std::vector<std::string> events;
    // Reads the file on disk, so it sees only the events already written there. Lines of a kind
    // other than design and ad are left out.
    std::ifstream file(Service<DataFolder>().Path() / Analytics::FileName);
    for (std::string line; std::getline(file, line);) {
        const FlatReply event = FlatReply::Parse(line).value();
        if (event.Text("event") == "design") events.push_back(event.Text("name"));
        if (event.Text("event") != "ad") continue;
        events.push_back(fmt::format("ad:{}:{}:{}:{}", event.Text("action"), event.Text("type"), event.Text("network"),
                                     event.Text("placement")));
    }
    return events;
}
