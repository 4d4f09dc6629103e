#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "player/inventory_manager.h"
#include "player/names.h"
#include "scenes/game.h"
#include "support/test_app.h"

struct GameSetup {
    std::string language = "en";  // the system's
    glm::ivec2 size{1280, 720};
    bool touch = false;
    bool offscreen = false;  // for screenshots
    bool recordSound = false;
    uint64_t seed = 1;
    engine::Platform platform = engine::Platform::Desktop;
    std::string version = "1.0.0";
    GameOptions options;  // --developer, another server, or the local server's configuration
};

// Someone who has played before.
struct ReturningPlayer {
    Counts items;
    OwnedCars cars = {{items::Fiastro, {}}};
    // Has accepted the agreement, chosen a nickname and claimed today's prize, so that no pop-up is due.
    bool settledIn = true;
};

// The real game with its real local server. No frame has run after construction, so the save and the network can still
// be prepared; stepping then goes through the start-up scene, unless one of the Open functions skips it.
//
//     TestGame game({.language = "ru", .touch = true});
//     game.OpenGarage({.items = {{"Gold", 500}}, .cars = {{"Fiastro", {}}, {"Marlow", {.e = 2}}}});
//
// The game's singletons allow one at a time.
class TestGame : public TestApp {
public:
    explicit TestGame(GameSetup gameSetup = {});
    // The application goes first: the server would wait for its unfinished requests.
    ~TestGame() { EndApplication(); }

    GameSetup setup;  // a change holds from the next Restart

    // Each writes the save, opens the scene and runs its first frame. Call one, before any other frame.
    void OpenGarage(const ReturningPlayer& player = {});
    void OpenRace(const ReturningPlayer& player = {});  // in the first of the player's cars
    void OpenTutorial();
    // An empty scene with the persistent managers, for a test that builds its own objects.
    void OpenManagersOnly(const ReturningPlayer& player = {});

    // Steps until that scene is open and its loading screen has gone.
    [[nodiscard]] bool ReachScene(const std::string& name);
    // Quits, and starts again on the same data folder; no frame has run yet.
    void Restart();
    // The same after a crash: what was not saved or uploaded is lost.
    void RestartWithoutQuitting();

    // The local server's clock stands still between two calls. It begins at `wallClockStart`.
    void SetServerTime(engine::DateTime time) { serverTime_ = time; }
    engine::DateTime ServerTime() const { return serverTime_; }

    engine::Preferences& Prefs() { return Service<engine::Preferences>(); }
    InventoryManager& Inventory() { return *InventoryManager::Instance; }
    std::string UserId();
    // Those recorded so far: a design event's name, or "ad:<action>:<type>:<network>:<placement>".
    std::vector<std::string> AnalyticsEvents();

private:
    void StartGame();
    void WriteSave(const ReturningPlayer& player);
    void SkipStartup(const std::string& scene);

    std::atomic<engine::DateTime> serverTime_{wallClockStart};
    std::optional<Game> game_;
};
