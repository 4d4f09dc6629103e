/*
 * Registers two named templates with a new manager. A template builds its whole screen under the
 * parent it is given, and hands it back inactive.
 */
#include "scenes/theme/loading_screen.h"

#include "scenes/theme/controls.h"

using namespace engine;

namespace theme {
namespace {

SceneObject& LoadingScreen(SceneObject& parent, const std::string& picture, const Words& tip) {
    SceneObject& root = ScreenCanvas(parent, "LoadingScreen", LoadingLayer);
    root.SetActive(false);
    Image& backdrop = Backdrop(root, {White});
    backdrop.picture = picture;
    // Starts from Ink without opacity, so just the opacity changes on the way down. It is a child
    // of the backdrop and so reaches the screen's lower edge, while the footer keeps 48 away from
    // the canvas edges.
    Shape(backdrop, {.color = Ink.WithAlpha(0), .fadeTo = Ink}, {.size = {0, 260}, .flex = Wide, .pin = Bottom});

    SceneObject& footer = Column(root, {.flex = Wide, .pin = Bottom, .margin = Vec2(2 * LargeGap)});
    SceneObject& line = Row(footer, {.gap = LargeGap, .align = Align::End});
    Text(line, "Theme.Loading", Title.Shadowed());
    Text(line, tip, Body.Wrapped().RightAligned().Shadowed(), {.flex = Wide});
    ProgressBar(footer);
    return root;
}

Template Preset(std::string picture, Words tip) {
    // Captures copies, as the template is run after Preset has returned.
    return [=](SceneObject& parent) -> SceneObject& { return LoadingScreen(parent, picture, tip); };
}

}  // namespace

LoadingScreenManager& LoadingScreens(Parent parent, std::string preset) {
    auto& manager = parent.object.AddChild("LoadingScreens").Add<LoadingScreenManager>();
    manager.presets = {{GaragePreset, Preset("images/loading/garage.jpg", "Theme.Loading.GarageTip")},
                       {RacePreset, Preset("images/loading/race.jpg", "Theme.Loading.RaceTip")}};
    manager.presetName = std::move(preset);
    return manager;
}

}  // namespace theme
