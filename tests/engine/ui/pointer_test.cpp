/*
 * Sends pointer events to widgets on a canvas and checks who hears them and in what order.
 * Recorder turns its callbacks into one string, which lets a single comparison cover order,
 * pointer id and absence of extra calls. The remaining tests watch a real button's look and query
 * hit testing directly. Widgets are laid out by a Step before the first event or query.
 */
#include "engine/ui/button.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;
using enum PointerPhase;

namespace {

class Recorder : public PointerHandler {
public:
    std::string heard;

    void OnPointerEnter(const Pointer& pointer) override { Note("enter", pointer); }
    void OnPointerExit(const Pointer& pointer) override { Note("exit", pointer); }
    void OnPointerDown(const Pointer& pointer) override { Note("down", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Note("up", pointer); }
    void OnPointerClick(const Pointer& pointer) override { Note("click", pointer); }

private:
    // Pointer 0 entering and pressing gives "enter0 down0 ", with a trailing space after the last
    // entry too.
    void Note(const std::string& what, const Pointer& pointer) { heard += what + std::to_string(pointer.id) + ' '; }
};

using Pointers = UiFixture;

TEST_F(Pointers, EachFingerIsFollowedOnItsOwn) {
    auto& gas = Box(canvas, "Gas", {100, 100}).Object().Add<Recorder>();
    auto& brake = Box(canvas, "Brake", {100, 100}, {200, 0}).Object().Add<Recorder>();
    app.Step();
    app.Send(PointerEvent{0, Down, {50, 50}});
    app.Send(PointerEvent{1, Down, {250, 50}});
    // Finger 1 slides from the brake onto the gas. The gas hears it enter and leave, but the
    // release goes to the brake, where the press began, and neither gets a click from it.
    app.Send(PointerEvent{1, Move, {60, 50}});
    app.Send(PointerEvent{1, Up, {60, 50}});
    app.Send(PointerEvent{0, Up, {50, 50}});
    app.Send(PointerEvent{2, Down, {250, 50}});
    // A cancelled press still delivers up and exit, so a held pedal is let go, but no click
    // follows.
    app.Send(PointerEvent{2, Cancel, {250, 50}});

    EXPECT_EQ(gas.heard, "enter0 down0 enter1 exit1 up0 click0 exit0 ");
    EXPECT_EQ(brake.heard, "enter1 down1 exit1 up1 enter2 down2 up2 exit2 ");
}

TEST_F(Pointers, AWidgetHiddenUnderThePointerIsLetGoWithoutAClick) {
    auto& pedal = Box(canvas, "Pedal", {100, 100}).Object().Add<Recorder>();
    app.Step();
    app.Send(PointerEvent{0, Down, {50, 50}});
    // Hidden before the release, the widget hears exit ahead of up, the reverse of a normal
    // release, and no click.
    pedal.Object().SetActive(false);
    app.Send(PointerEvent{0, Up, {50, 50}});
    EXPECT_EQ(pedal.heard, "enter0 down0 exit0 up0 ");
}

TEST_F(Pointers, AButtonShowsItsStateAndMayDestroyItself) {
    // The Ref turns false once the button is destroyed, which is how the test sees whether the
    // click handler ran.
    const Ref<Button> button = Box(canvas, "Button", {100, 100}).Object().Add<Button>();
    button->Clicked.Subscribe(button.Get(), [&] { button->Object().Destroy(); });
    button->interactable = false;
    app.Tap("Button");
    ASSERT_TRUE(button);
    EXPECT_LT(button->CurrentLook().alpha, 1);

    button->interactable = true;
    app.Send(PointerEvent{PointerEvent::Mouse, Move, {50, 50}});
    EXPECT_GT(button->CurrentLook().highlight, 0);
    app.Send(PointerEvent{PointerEvent::Mouse, Down, {50, 50}});
    EXPECT_LT(button->CurrentLook().highlight, 0);
    app.Send(PointerEvent{PointerEvent::Mouse, Up, {50, 50}});
    EXPECT_FALSE(button);
}

TEST_F(Pointers, HitTestFollowsOrderRotationAndClipping) {
    Widget& bar = Box(canvas, "Bar", {200, 20}, {300, 300});
    bar.blocksPointer = true;
    // The bar turns about its corner at (300, 300) and then covers x 280 to 300 and y 300 to 500.
    // So (290, 450) hits it, while (450, 310), inside the unrotated bar, hits nothing.
    bar.Object().SetLocalRotation(AngleAxis(90, ForwardAxis));
    Widget& frame = Box(canvas, "Frame", {100, 100});
    frame.clipsChildren = true;
    // The point (120, 120) lies within this widget's own size but outside the 100x100 frame, so it
    // falls through to the floor on the canvas behind.
    Widget& clipped = Box(frame.Object(), "Clipped", {200, 200});
    clipped.blocksPointer = true;
    SceneObject& behind = AddCanvas(app.Scene(), "Behind", -1).Object();
    Widget& floor = Box(behind, "Floor", {150, 150});
    floor.blocksPointer = true;
    app.Step();

    const Ui& ui = app.Service<Ui>();
    EXPECT_EQ(ui.HitTest({290, 450}), &bar);
    EXPECT_EQ(ui.HitTest({450, 310}), nullptr);
    EXPECT_EQ(ui.HitTest({50, 50}), &clipped);
    EXPECT_EQ(ui.HitTest({120, 120}), &floor);
    frame.Object().Add<OpacityGroup>().takesPointer = false;
    EXPECT_EQ(ui.HitTest({50, 50}), &floor);
}

}  // namespace
