/*
 * Builds widgets on a canvas, steps the app so that layouts run, and compares the resulting
 * rectangles, given as left, bottom, right and top. Label tests look at the laid-out block
 * instead, since wrapping, shrinking, cutting and colour tags change what is shown but not the
 * text that was set.
 */
#include "engine/ui/layout.h"

#include "engine/platform/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/utf8.h"

using namespace engine;

namespace {

using WidgetLayout = UiFixture;

// Collects the letters after layout, so cuts and removed tags are visible to the test.
std::string Shown(const Label& label) {
    std::u32string characters;
    for (const Letter& letter : label.Block().letters) characters += letter.character;
    return EncodeUtf8(characters);
}

TEST_F(WidgetLayout, ScalesByHeightInsideTheSafeArea) {
    app.Service<Screen>() = {.size = {3200, 1440}, .safeInsetMin = {100, 0}};
    Widget& corner = Box(canvas, "Corner", {50, 20}, {10, 10});
    Widget& inset = AddWidget(canvas, "Inset");
    inset.Stretch({10, 20});
    Widget& backdrop = AddWidget(canvas, "Backdrop");
    backdrop.coversScreen = true;
    app.Step();

    // The scale is 2 here: left is the inset 100 + 2 * 10 = 120, and right is 120 + 2 * 50 = 220.
    EXPECT_THAT(corner, Spans(120, 20, 220, 60));
    EXPECT_THAT(inset, Spans(120, 40, 3180, 1400));
    EXPECT_THAT(backdrop, Spans(0, 0, 3200, 1440));
}

TEST_F(WidgetLayout, RowSharesSpareRoomAndSkipsHiddenChildren) {
    SceneObject& row = Box(canvas, "Row", {500, 0}).Object();
    auto& layout = row.Add<StackLayout>(AxisX);
    layout.gap = 10;
    layout.padding = {20, 5};
    Widget& fixed = Box(row, "Fixed", {140, 40});
    Box(row, "Hidden", {100, 300}).Object().SetActive(false);
    Widget& one = Box(row, "One", {0, 20});
    one.flex = {1, 0};
    Widget& two = Box(row, "Two", {0, 0});
    two.flex = {2, 1};
    app.Step();

    // Of 500, padding takes 40, two gaps 20 and the fixed child 140. The spare 300 is split 1 to 2
    // into 100 and 200. The hidden child adds neither a gap nor its height.
    EXPECT_THAT(fixed, Spans(20, 5, 160, 45));
    EXPECT_THAT(one, Spans(170, 15, 270, 35));
    EXPECT_THAT(two, Spans(280, 5, 480, 45));
}

TEST_F(WidgetLayout, GridWrapsAndGrowsDownward) {
    Widget& grid = Box(canvas, "Grid", {340, 0});
    auto& layout = grid.Object().Add<GridLayout>();
    layout.cell = {100, 50};
    layout.gap = 5;
    for (int i = 0; i < 4; ++i) AddWidget(grid.Object(), std::to_string(i));
    app.Step();

    // Three cells need 3 * 100 + 2 * 5 = 310 of 340, and a fourth does not fit. The cells widen to
    // (340 - 10) / 3 = 110, and two rows make 2 * 50 + 5 = 105.
    EXPECT_THAT(grid, Spans(0, 0, 340, 105));
    EXPECT_THAT(app.GetWidget("2"), Spans(230, 55, 340, 105));
    EXPECT_THAT(app.GetWidget("3"), Spans(0, 0, 110, 50));
}

TEST_F(WidgetLayout, LeavesAnAnimatedChildAloneUntilRebuilt) {
    Widget& row = Box(canvas, "Row", {0, 0});
    row.Object().Add<StackLayout>(AxisX);
    Box(row.Object(), "First", {100, 50});
    Widget& card = Box(row.Object(), "Card", {100, 50});
    row.RebuildLayout();
    EXPECT_EQ(card.position, Vec2(100, -50));

    card.position = {7, -500};
    // A frame alone must not move the card back; an explicit rebuild does.
    app.Step();
    EXPECT_EQ(card.position, Vec2(7, -500));
    row.RebuildLayout();
    EXPECT_EQ(card.position, Vec2(100, -50));
}

TEST_F(WidgetLayout, LabelWrapsThenShrinksThenEndsInAnEllipsis) {
    Widget& box = Box(canvas, "Label", {0, 0});
    auto& label = box.Object().Add<Label>();
    label.text = "Заезд №1 начался";
    app.Step();
    // With a size of zero the box takes the size of its text, here on one line.
    const Vec2 natural = box.ActualSize();
    EXPECT_FALSE(label.Block().cut);

    label.format.wraps = true;
    box.size.x = natural.x * 0.8f;
    app.Step();
    EXPECT_FLOAT_EQ(box.ActualSize().y, 2 * natural.y);
    EXPECT_FALSE(label.Block().cut);

    // Replaces the whole format, so wrapping is off again and the text has to shrink to fit.
    label.format = {.minFontSize = 16};
    app.Step();
    EXPECT_EQ(Shown(label), label.text);
    EXPECT_EQ(label.Block().fontSize, 19);
    EXPECT_THAT(app.LayoutProblems(), testing::IsEmpty());

    // Half the last width would need a size below the minimum of 16, so the text is cut and
    // reported.
    box.size.x = natural.x * 0.4f;
    app.Step();
    EXPECT_THAT(Shown(label), testing::AllOf(testing::StartsWith("Заезд"), testing::EndsWith("…")));
    EXPECT_LE(label.Block().size.x, box.size.x);
    EXPECT_THAT(app.LayoutProblems(), testing::ElementsAre(testing::HasSubstr("cuts")));
}

TEST_F(WidgetLayout, LabelReadsColourTagsOnlyWhenAskedAndSurvivesBadText) {
    auto& label = Box(canvas, "Label", {1000, 50}).Object().Add<Label>();
    label.text = "<color=#FF0000>a</color>b<color=#zzzzzz>\xFF";
    app.Step();
    EXPECT_EQ(Shown(label), "<color=#FF0000>a</color>b<color=#zzzzzz>\uFFFD");

    label.format.richText = true;
    // No step in between: the block must follow the changed format at once. A tag with a bad
    // colour stays as text.
    EXPECT_EQ(Shown(label), "ab<color=#zzzzzz>\uFFFD");
    EXPECT_EQ(label.Block().letters[0].color, Color::FromBytes(255, 0, 0));
    EXPECT_FALSE(label.Block().letters[1].color);
}

}  // namespace
