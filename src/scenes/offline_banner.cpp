/*
 * Builds a strip with an icon and a line of text, hidden at first, on an overlay canvas of its
 * own, and hands its panel and label to an InternetConnectionChecker.
 */
#include "scenes/offline_banner.h"

#include "scenes/theme/theme.h"
#include "startup/internet_connection_checker.h"

using namespace engine;
using namespace theme;

void AddOfflineBanner(SceneObject& root) {
    SceneObject& canvas = ScreenCanvas(root, "OfflineBanner", OverlayLayer);
    SceneObject& panel = Panel(canvas,
                               {.name = "NoInternetPanel",
                                .size = {0, ThumbSize},
                                .pin = Top,
                                .margin = {0, 2 * ThumbSize + LargeGap},
                                .padding = Vec2(LargeGap, 0),
                                .hidden = true},
                               {.color = Bad.WithAlpha(0.9f), .cornerRadius = Round});
    SceneObject& line = Row(panel, {.flex = Fill, .gap = Gap});
    Icon(line, "offline", {.size = Vec2(SmallIcon)});
    Label& status = Text(line, "", Strong.Shadowed(), {.name = "Status"});

    // The checker sits on the canvas and not on the panel, because the panel starts hidden and the
    // checker must not depend on it being shown.
    auto& watcher = canvas.Add<InternetConnectionChecker>();
    watcher.noInternetPanel = panel;
    watcher.statusText = status;
}
