/*
 * Builds the settings window: two lines for garage and race music, then the region and quit
 * buttons and the legal documents. The music controls are handed to a SettingsManager, while the
 * buttons are tied straight to RegionManager and QuitGame. The region manager therefore has to be
 * built before this screen.
 */
#include "ads/region_manager.h"
#include "engine/scene/world.h"
#include "garage/music/settings_manager.h"
#include "garage/widgets/quit_game.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace theme;

namespace {

struct VolumeParts {
    Toggle& music;
    Slider& volume;
};

// A switch and its volume, at the defaults that stand until the player changes them.
VolumeParts VolumeLine(Parent parent, const char* name, const Words& words, float volume) {
    SceneObject& line = Row(parent, {.name = name, .gap = LargeGap});
    Toggle& music = Switch(line, words, {.name = "Switch", .flex = Wide});
    // The switch and slider are set silently, since these are starting values and not choices made
    // by the player.
    music.SetOnWithoutNotify(true);
    Icon(line, "volume", {.size = Vec2(SmallIcon)}, Muted);
    Slider& slider = SliderBar(line, {.name = "Volume", .size = {260, ThumbSize}});
    slider.SetValueWithoutNotify(volume);
    return {music, slider};
}

void AddMusic(Parent body) {
    SectionHeading(body, "Settings.Music");
    // A default-constructed SettingsData supplies both volumes, so the numbers are not repeated in
    // this screen.
    const SettingsData defaults;
    const VolumeParts garage = VolumeLine(body, "GarageMusic", "Settings.GarageMusic", defaults.garageVolume);
    const VolumeParts race = VolumeLine(body, "RaceMusic", "Settings.RaceMusic", defaults.raceVolume);

    // Added once both lines exist, because it needs their four controls.
    auto& settings = body.object.Add<SettingsManager>();
    settings.garageMusicToggle = garage.music;
    settings.garageVolumeSlider = garage.volume;
    settings.raceMusicToggle = race.music;
    settings.raceVolumeSlider = race.volume;
}

void AddGame(GarageHome& home, Parent body, RegionManager& region) {
    SectionHeading(body, "Settings.Game");
    SceneObject& actions = Row(body, {.name = "Actions"});
    Button& choose = WithIcon(SecondaryButton(actions, "Settings.Region", {.name = "RegionButton"}), "globe");
    choose.Clicked.Subscribe(&region, &RegionManager::ShowRegionSelectionPopup);
    // Takes up the free width, which keeps the quit button apart from the region button.
    Spacer(actions);
    Button& quit = WithIcon(DangerButton(actions, "Settings.Quit", {.name = "QuitButton"}), "quit");
    auto& quitGame = quit.Object().Add<QuitGame>();
    quit.Clicked.Subscribe(&quitGame, &QuitGame::Quit);

    const auto& links = home.root.GetWorld().Service<PublisherConfig>().links;
    // The documents row is left out when both links are empty; one link is enough to build it.
    // Because this returns early, a control that does not depend on the links must be added above
    // it.
    if (links.userAgreement.empty() && links.privacyPolicy.empty()) return;
    SceneObject& documents = Row(body, {.name = "Documents"});
    LinkButton(documents, "Agreement.Full", links.userAgreement, {.name = "UserAgreement"});
    LinkButton(documents, "Agreement.Privacy", links.privacyPolicy, {.name = "PrivacyPolicy"});
}

}  // namespace

void AddSettings(GarageHome& home, RegionManager& region) {
    const WindowParts window = ModalWindow(home.windows, "Settings", "Settings.Title");
    OpensOnClick(home.bar.settingsButton, window.root);
    AddMusic(window.body);
    AddGame(home, window.body, region);
}
