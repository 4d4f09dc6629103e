/*
 * Builds the first screen, with its title, status line and three hidden notices, and links it to
 * InitialDataLoader. Build creates the localizer before any label that depends on it, and the
 * loader before the widgets stored in its fields. What happens after that is up to the loader:
 * this code only supplies the store links, a loading screen and the panels. The texts go through
 * LocalizedText instead of being translated when the labels are made.
 */
#include "scenes/startup_scene.h"

#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "player/preference_keys.h"
#include "scenes/managers.h"
#include "scenes/theme/theme.h"
#include "services/publisher_config.h"
#include "startup/initial_data_loader.h"
#include "startup/localized_text.h"

using namespace engine;
using namespace theme;

namespace {

// Used on labels built with an empty text. Text would translate a term once, on creation, whereas
// here the label keeps its key in a component of its own.
void Localize(Label& label, std::string key) {
    label.Object().Add<LocalizedText>().key = std::move(key);
}

void AddTitle(SceneObject& screen) {
    Image& backdrop = Backdrop(screen, {White});
    backdrop.picture = "images/loading/race.jpg";
    // Two shades darken the photograph behind the words: the upper fades from 0.8 to clear over
    // 360 units, the lower from clear to solid over 220. As children of the backdrop they belong
    // to the picture and not to the title.
    Shape(backdrop, {.color = Ink.WithAlpha(0.8f), .fadeTo = Ink.WithAlpha(0)},
          {.size = {0, 360}, .flex = Wide, .pin = Top});
    Shape(backdrop, {.color = Ink.WithAlpha(0), .fadeTo = Ink}, {.size = {0, 220}, .flex = Wide, .pin = Bottom});

    SceneObject& title =
        Column(screen, {.pin = Top, .margin = Vec2(1.5f * LargeGap), .gap = 0, .align = Align::Center});
    Illustration(title, "images/logo.svg", {.name = "Logo", .size = {640, 160}});
    Localize(Text(title, "", Action.Shadowed(), {.name = "Tagline"}), "Startup.Tagline");
}

// Built hidden. Its texts are "Startup.<subject>.Title" and ".Text".
SceneObject& AddNotice(SceneObject& screen, std::string name, const std::string& subject, const char* icon,
                       Color color) {
    // Every notice takes the same place, so two shown at once would overlap.
    SceneObject& panel = Panel(screen,
                               {.name = std::move(name),
                                .size = {600, 0},
                                .pin = Center,
                                .offset = {0, -70},
                                .padding = Vec2(LargeGap),
                                .hidden = true},
                               Raised);
    Icon(Row(panel, {.justify = Align::Center}), icon, {.size = Vec2(ThumbSize)}, color);
    Localize(Text(panel, "", Title.Centered()), "Startup." + subject + ".Title");
    Localize(Text(panel, "", Body.Wrapped().Centered()), "Startup." + subject + ".Text");
    return panel;
}

SceneObject& AddUpdateNotice(SceneObject& screen) {
    SceneObject& panel = AddNotice(screen, "UpdatePanel", "Update", "upgrade", BrightAccent);
    Button& button =
        PrimaryButton(Row(panel, {.justify = Align::Center}), "", {.name = "UpdateButton", .size = {280, 0}});
    // The button is made without words so that its caption, too, comes from LocalizedText.
    Localize(LabelOf(button), "Startup.Update.Button");
    return panel;
}

void AddStatusLine(SceneObject& screen, InitialDataLoader& loader) {
    SceneObject& line =
        Row(screen,
            {.size = {0, ThumbSize}, .flex = Wide, .pin = Bottom, .margin = Vec2(LargeGap), .justify = Align::Center});
    loader.loaderIndicator = Spinner(line, {.name = "Busy", .size = Vec2(MediumIcon)});
    loader.statusText = Text(line, "", Strong.Wrapped().Centered().Shadowed(), {.name = "Status"});

    const std::string& version = screen.GetWorld().Service<Device>().ApplicationVersion();
    // Plain keeps the version from being looked up as a translation term. The label hangs on the
    // screen and not in the row, so the length of the status text does not move it.
    Text(screen, Plain(version), Caption, {.name = "Version", .pin = BottomRight, .margin = {Gap, SmallGap}});
}

// The look is chosen before the server has said where the player is going, so it follows the local save.
const char* LikelyDestination(const Preferences& save) {
    // Only the presence of the keys counts, not their values. A fresh install has no cars and gets
    // the race's look; so does a save that still holds the tutorial key, even if false is stored
    // there. Cars without that key mean the garage.
    return save.HasKey(prefs::Cars) && !save.HasKey(prefs::IsTutorialActive) ? GaragePreset : RacePreset;
}

void Build(SceneObject& root) {
    AddLocalizer(root);
    AddMusicPlayer(root);
    auto& loader = root.AddChild("Loader").Add<InitialDataLoader>();
    const auto& links = root.GetWorld().Service<PublisherConfig>().links;
    loader.GooglePlayURL = links.googlePlay;
    loader.AppStoreURL = links.appStore;
    // Chosen once, from the save as it stands when the scene is built.
    loader.loadingScreenManager = LoadingScreens(root, LikelyDestination(root.GetWorld().Service<Preferences>()));

    SceneObject& screen = ScreenCanvas(root, "StartupScreen");
    AddTitle(screen);
    AddStatusLine(screen, loader);
    loader.noInternetPanel = AddNotice(screen, "NoInternetPanel", "Offline", "offline", Info);
    loader.banPanel = AddNotice(screen, "BanPanel", "Ban", "lock", Bad);
    // Despite the field's name, it receives the whole notice, with the button inside.
    loader.UpdateButton = AddUpdateNotice(screen);
}

}  // namespace

SceneDefinition StartupScene() {
    return {.build = Build};
}
