/*
 * Builds windows, each on a canvas of its own that starts inactive. WindowShell makes the
 * backdrop, frame, title bar and body; ModalWindow adds a close button to the bar, and
 * ConfirmDialog fills the body of a small ModalWindow. Closing just deactivates the root, so the
 * same window can be shown again by activating it.
 */
#include "scenes/theme/windows.h"

#include "engine/scene/tween.h"

using namespace engine;

namespace theme {
namespace {

constexpr Surface WindowFace{.color = Color::FromBytes(29, 31, 39),
                             .fadeTo = Color::FromBytes(17, 18, 23),
                             .cornerRadius = Radius + 4,
                             .borderWidth = 1,
                             .borderColor = White.WithAlpha(0.14f)};

// On unscaled time, as a window may open over a paused game.
class PopIn final : public Component {
public:
    // Starts the animation over each time the window is shown.
    void OnEnable() override { age_ = 0; }

    void LateUpdate(float) override {
        constexpr float Duration = 0.14f;  // s
        if (age_ >= Duration) return;
        age_ += Time().UnscaledDelta();
        // Halfway, at 0.07 s, the eased value is 0.75 and the scale 0.98. The clamp makes the last
        // step end at exactly 1, however long the frame was.
        Object().SetLocalScale(Vec3(Lerp(0.92f, 1.0f, ApplyEase(Ease::OutQuad, Clamp01(age_ / Duration)))));
    }

private:
    float age_ = 0;
};

SceneObject& Frame(SceneObject& root, WindowSize size) {
    Box box{.name = "Frame", .padding = Vec2(LargeGap, Gap + SmallGap)};
    if (size == WindowSize::Full) {
        // A full window has no panel: the backdrop is its face, and the frame is an unpainted
        // column over it that does not pop in.
        Backdrop(root, {.color = WindowFace.color, .fadeTo = Ink});
        box.flex = Fill;
        return Column(root, box);
    }
    // A height of 0 leaves it to the content. The large window is fixed at 660, which leaves 30
    // above and below on a screen 720 high.
    box.size = size == WindowSize::Small ? Vec2(560, 0) : size == WindowSize::Medium ? Vec2(760, 0) : Vec2(920, 660);
    // Made before the panel so that it lies behind it.
    Backdrop(root);
    SceneObject& frame = Panel(root, box, WindowFace);
    frame.Add<PopIn>();
    return frame;
}

void TitleStripes(Parent bar) {
    // The width is the sum of both stripes, 12 + 22, so they meet without a gap.
    SceneObject& stripes = Area(bar, {.name = "Stripes", .size = {34, 28}});
    Shape(stripes, {.color = Accent, .slant = Slant}, {.size = {12, 0}, .flex = Tall, .pin = Left});
    Shape(stripes, {.color = BrightAccent, .slant = Slant}, {.size = {22, 0}, .flex = Tall, .pin = Right});
}

void ClosesOnClick(Button& button, SceneObject& root) {
    button.Clicked.Subscribe(&root, [&root] { root.SetActive(false); });
}

struct Shell {
    WindowPartsWithoutClose parts;
    SceneObject& titleBar;
};

Shell WindowShell(Parent parent, std::string name, const Words& title, WindowSize size, int layer) {
    SceneObject& root = ScreenCanvas(parent, std::move(name), layer);
    // Inactive before the frame is made, so PopIn first runs when the window is opened.
    root.SetActive(false);
    SceneObject& frame = Frame(root, size);

    SceneObject& bar = Row(frame, {.name = "TitleBar"});
    TitleStripes(bar);
    Label& heading = Text(bar, title, Title, {.name = "WindowTitle"});
    // Takes the spare width of the bar, which pushes the close button, added after it, to the
    // right end.
    SceneObject& header = Row(bar, {.name = "Header", .flex = Wide, .justify = Align::End});

    // Needs no width, as a column stretches its children across.
    Shape(frame, {.color = Accent, .fadeTo = Accent.WithAlpha(0), .fadeAxis = AxisX}, {.name = "Rule", .size = {0, 2}});
    SceneObject& body = Column(frame, {.name = "Body", .flex = Fill, .padding = Vec2(0, SmallGap)});
    return {{root, header, body, heading}, bar};
}

}  // namespace

WindowParts ModalWindow(Parent parent, std::string name, const Words& title, WindowSize size, int layer) {
    const Shell shell = WindowShell(parent, std::move(name), title, size, layer);
    Button& close = IconButton(shell.titleBar, "close", {.name = "Close"});
    ClosesOnClick(close, shell.parts.root);
    return {shell.parts, close};
}

WindowPartsWithoutClose ModalWindowWithoutClose(Parent parent, std::string name, const Words& title, WindowSize size) {
    return WindowShell(parent, std::move(name), title, size, WindowLayer).parts;
}

DialogParts ConfirmDialog(Parent parent, std::string name, const Words& title, const Words& message,
                          const Words& confirm) {
    const WindowParts window = ModalWindow(parent, std::move(name), title, WindowSize::Small);
    Label& question = Text(window.body, message, Body.Wrapped().Centered(), {.name = "Message"});
    // Left empty for the caller, between the message and the buttons.
    SceneObject& details = Row(window.body, {.name = "Details", .justify = Align::Center});
    SceneObject& actions = Row(window.body, {.name = "Actions"});
    Button& cancel = SecondaryButton(actions, "Theme.Cancel", {.name = "Cancel", .flex = Wide});
    ClosesOnClick(cancel, window.root);
    // Confirm is made after Cancel and so stands to its right. It gets no closing handler here, so
    // hiding the dialog is up to whoever subscribes to it.
    return {window, question, details, PrimaryButton(actions, confirm, {.name = "Confirm", .flex = Wide}), cancel};
}

}  // namespace theme
