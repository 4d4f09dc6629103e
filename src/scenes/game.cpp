/*
 * Sets up the game's services in the world and asks for the first scene. The constructor provides
 * the services, takes a given server address or starts a local server, builds the client on that
 * address and then defines the scenes. Loading comes last, so that the startup scene finds the
 * services in place. The local server is kept in a member, because the client goes on using its
 * address after the constructor returns.
 */
#include "scenes/game.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "player/catalogue.h"
#include "player/names.h"
#include "player/server_client.h"
#include "scenes/garage/ads_screen.h"
#include "scenes/garage_scene.h"
#include "scenes/race/rig.h"
#include "scenes/race_scene.h"
#include "scenes/startup_scene.h"
#include "services/analytics.h"
#include "services/developer_mode.h"
#include "services/google_mobile_ads.h"
#include "services/publisher_config.h"
#include "services/yandex_mobile_ads.h"

using namespace engine;

namespace {

// Both probes fall back to the host, each on its own: setting the startup probe leaves the other
// at the host.
ServerAddresses AddressesFor(const std::string& host, const GameOptions& options) {
    return {.host = host,
            .startupProbe = options.startupProbe.empty() ? host : options.startupProbe,
            .probe = options.probe.empty() ? host : options.probe};
}

void DefineScenes(SceneDirector& scenes) {
    scenes.Define(scene_names::Startup, StartupScene());
    scenes.Define(scene_names::Garage, GarageScene());
    scenes.Define(scene_names::Race, RaceScene());
}

}  // namespace

Game::Game(World& world, const GameOptions& options) {
    const auto& device = world.Service<Device>();
    world.Provide<DeveloperMode>().enabled = options.developer;
    world.Provide<Catalogue>(world.Service<Assets>());
    world.Provide<PublisherConfig>(world.Service<Assets>().ReadData(PublisherConfig::File));
    world.Provide<Analytics>(world.Service<DataFolder>().Path(), device);
    world.Provide<google_ads::MobileAds>(world, AdPlaceholderCard);
    world.Provide<yandex_ads::MobileAds>(world, AdPlaceholderCard);

    // A given address wins, and then serverConfig and serverClock have no effect.
    const std::string host = options.serverUrl.empty() ? StartLocalServer(world, options) : options.serverUrl;
    world.Provide<ServerClient>(world.Service<HttpClient>(), AddressesFor(host, options), device.UniqueId());

    ProvideRigTemplates(world);
    DefineScenes(world.Scenes());
    world.Scenes().Load(scene_names::Startup);
}

std::string Game::StartLocalServer(World& world, const GameOptions& options) {
    const std::string configFile = world.Service<Assets>().FullPath("data/server.json");
    // The file is read only when the options carry no configuration. The server gets its own
    // subfolder of the data folder, and its problems go to the game's log.
    localServer_.emplace(server::ServerSettings{
        .dataDir = world.Service<DataFolder>().Path() / "server",
        .config = options.serverConfig ? *options.serverConfig : server::ServerConfig::Load(configFile),
        .clock = options.serverClock,
        .reportError = [](const std::string& problem) { LogError("Local server: {}", problem); }});
    return localServer_->Url();
}
