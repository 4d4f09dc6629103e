/*
 * Renders one frame of panels and a label over a black backdrop, then compares single pixels of
 * the screenshot with expected brightness. The fixture lays the backdrop first, so a pixel that no
 * later panel covers reads 0.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class Painting : public UiFixture {
protected:
    Painting() : UiFixture(OffscreenSettings()) { Panel(canvas, {1280, 720}, {0, 0}).color = {0, 0, 0, 1}; }

    static Image& Panel(SceneObject& parent, Vec2 size, Vec2 corner) {
        return Box(parent, "Panel", size, corner).Object().Add<Image>();
    }
};

TEST_F(Painting, HonoursCornersFillsOpacityClippingAndPictures) {
    Panel(canvas, {100, 100}, {0, 0}).cornerRadius = 40;
    Panel(canvas, {100, 100}, {100, 0}).fillAmount = 0.5f;
    Image& dial = Panel(canvas, {100, 100}, {200, 0});
    dial.fillMethod = FillMethod::Radial;
    dial.fillAmount = 0.75f;
    Panel(canvas, {100, 100}, {300, 0}).Object().Add<OpacityGroup>().alpha = 0.5f;
    // The frame is 50 wide and its child 100, so x = 445 is lit and x = 455 is cut off.
    Widget& frame = Box(canvas, "Frame", {50, 100}, {400, 0});
    frame.clipsChildren = true;
    Panel(frame.Object(), {100, 100}, {0, 0});
    Panel(canvas, {100, 100}, {500, 0}).picture = "images/icons/close.svg";
    auto& label = Box(canvas, "Label", {100, 100}, {600, 0}).Object().Add<Label>();
    label.text = "I";
    label.format = {.fontSize = 90, .weight = FontWeight::Bold, .align = Align::Center};
    app.Step();

    // Points count from the bottom left. The half-filled panel spans x 100 to 200 and stops at
    // 150, hence 145 lit and 155 dark.
    const struct {
        int x, y;
        float brightness;
    } cases[] = {{3, 3, 0},       {50, 3, 1},   {145, 50, 1}, {155, 50, 0}, {275, 75, 1}, {225, 25, 1}, {225, 75, 0},
                 {350, 50, 0.5f}, {445, 50, 1}, {455, 50, 0}, {550, 50, 1}, {550, 80, 0}, {650, 50, 1}, {620, 50, 0}};
    const Picture shot = app.App().Screenshot();
    // Picture rows run from the top, so y = 3 is read from row 716.
    for (const auto& c : cases) EXPECT_NEAR(shot.At(c.x, 719 - c.y).r, c.brightness, 0.02f) << c.x << ", " << c.y;
}

}  // namespace
