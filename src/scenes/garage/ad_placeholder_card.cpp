#include "scenes/garage/ads_screen.h"
#include "scenes/theme/theme.h"

using namespace engine;
using namespace theme;

// Over the windows and under the loading screen, so that it stays up, as an advertisement would, while a scene loads.
PlaceholderCard AdPlaceholderCard(SceneObject& parent, std::string_view network, AdFormat format) {
    SceneObject& root = ScreenCanvas(parent, "AdPlaceholder", OverlayLayer + 50);
    root.SetActive(false);
    Backdrop(root, {.color = Coal, .fadeTo = Ink});

    SceneObject& panel = Panel(root, {.name = "Content", .size = {720, 0}, .gap = LargeGap, .padding = Vec2(48)});
    // Makes the whole panel clickable, as the body of an advertisement would be.
    Button& content = Clickable(panel);
    SceneObject& heading = Row(panel, {.name = "Heading", .justify = Align::Center});
    Icon(heading, "ads", {.size = Vec2(LargeIcon)}, BrightAccent);
    SceneObject& tag = Paint(Row(heading, {.name = "Tag", .padding = Vec2(Gap, SmallGap)}), Ribbon);
    Text(tag, "AdPlaceholder.Tag", Heading.Colored(Ink));
    Text(panel, "AdPlaceholder.Title", Title.Wrapped().Centered(), {.name = "Title"});
    // A format other than Rewarded is labelled as an interstitial.
    const char* kind = format == AdFormat::Rewarded ? "AdPlaceholder.Rewarded" : "AdPlaceholder.Interstitial";
    SceneObject& source = Row(panel, {.name = "Source", .justify = Align::Center});
    // The network's name is data, so Plain keeps it from being taken for a text key like its
    // neighbours.
    Text(source, Plain(std::string(network)), Strong.Colored(BrightAccent), {.name = "Network"});
    Text(source, kind, Strong.Colored(Muted));
    Text(panel, "AdPlaceholder.Text", Body.Wrapped().Centered());

    SceneObject& waiting = Row(panel, {.name = "Waiting", .size = {0, ThumbSize}, .justify = Align::Center});
    Text(waiting, "AdPlaceholder.RewardIn", Body);
    // Empty until the card's user writes the count into it.
    Label& secondsLeft = Text(waiting, "", Figure.Colored(BrightAccent), {.name = "SecondsLeft"});
    Text(waiting, "AdPlaceholder.Seconds", Body);
    SceneObject& earned = Row(panel, {.name = "Earned", .size = {0, ThumbSize}, .justify = Align::Center});
    Icon(earned, "check", {.size = Vec2(MediumIcon)}, Good);
    Text(earned, "AdPlaceholder.Earned", Heading.Colored(Good));

    // A child of the root and not of the panel, so that closing isn't also a click on the content.
    Button& close = IconButton(root, "close", {.name = "Close", .pin = TopRight, .margin = Vec2(LargeGap)});
    return {root, content, waiting, secondsLeft, earned, close};
}
