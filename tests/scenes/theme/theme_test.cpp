/*
 * Drives the theme's widgets with simulated touches, wheel turns, keys and text, and checks what a
 * player would then see, hear or have changed. The tests share a fixture that owns a running app
 * and one screen canvas, on which a test builds its widgets. Input goes in through the app, which
 * is stepped or advanced where scrolling, animation or loading needs time. Results are read from
 * the widgets, from the recorded card clicks or from the app's services.
 */
#include "scenes/theme/theme.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "support/test_app.h"

using namespace engine;
using namespace theme;

namespace {

class Theme : public testing::Test {
protected:
    // Cards named "0", "1", ... that note their clicks.
    ListParts Cards(Parent parent, int count) {
        const ListParts list = ScrollColumn(parent, Plain("Nothing here"));
        for (int i = 0; i < count; ++i) {
            Button& card = CardButton(list.content, {.name = std::to_string(i), .size = {0, 100}});
            // The index is captured by value because the loop variable is gone when a click
            // arrives.
            card.Clicked.Subscribe(&card, [this, i] { clicked.push_back(i); });
        }
        app.Step();
        return list;
    }

    // The app must stay declared above the screen, since members are initialised in that order and
    // the canvas is made in the app's scene.
    TestApp app;
    SceneObject& screen = ScreenCanvas(app.Scene(), "Screen");
    std::vector<int> clicked;
};

TEST_F(Theme, ADragTakesThePressFromACardAndCoastsUntilTouched) {
    const ListParts list = Cards(screen, 40);
    // The drag starts over the cards and ends 200 units further up the y axis, yet no card may
    // count it as a click. The five idle steps after the release must carry the list further on.
    app.Drag({600, 300}, {600, 500});
    const float released = list.view.NormalizedPosition();
    app.Step(5);
    EXPECT_GT(released, 0);
    EXPECT_GT(list.view.NormalizedPosition(), released);
    EXPECT_THAT(clicked, testing::IsEmpty());

    // A press with no release holds the list, so the position must stay exactly the same over the
    // next five steps.
    app.Send(PointerEvent{0, PointerPhase::Down, {600, 300}});
    const float held = list.view.NormalizedPosition();
    app.Step(5);
    EXPECT_EQ(list.view.NormalizedPosition(), held);
}

TEST_F(Theme, AListScrollsWithinItsEndsAndSaysWhenItIsEmpty) {
    const ListParts list = Cards(screen, 40);
    // The last of 40 cards, 4000 units down the list, is tapped without scrolling first, so the
    // tap itself has to bring it into view. That is why the list is at its end afterwards.
    app.Tap("39");
    EXPECT_THAT(clicked, testing::ElementsAre(39));
    EXPECT_NEAR(list.view.NormalizedPosition(), 1, 0.001f);
    app.Send(WheelEvent{{0, 1000}, {600, 300}});
    EXPECT_EQ(list.view.NormalizedPosition(), 0);
    EXPECT_TRUE(app.IsShown("Indicator"));
    EXPECT_FALSE(app.IsShown("EmptyNote"));

    list.content.DestroyChildren();
    // With no cards left there is nothing to scroll, so a position of 1 has to fall back to 0 by
    // the next step.
    list.view.SetNormalizedPosition(1);
    app.Step();
    EXPECT_EQ(list.view.NormalizedPosition(), 0);
    EXPECT_FALSE(app.IsShown("Indicator"));
    EXPECT_EQ(app.TextOf("EmptyNote"), "Nothing here");
}

TEST_F(Theme, AWindowBlocksWhatIsBehindUntilItIsClosed) {
    Cards(screen, 1);
    int clickSounds = 0;
    app.Service<Audio>().OneShotPlayed.Subscribe(&screen, [&](const AudioClip&, float) { ++clickSounds; });
    EXPECT_THROW(app.Tap("Sale/Close"), std::runtime_error);
    ConfirmDialog(screen, "Sale", Plain("Sell"), Plain("Sure?"), Plain("Yes")).window.root.SetActive(true);

    EXPECT_THROW(app.Tap("0"), std::runtime_error);
    // Tapping by name throws for a card that is covered, so this presses the raw point at its
    // centre to show that the window swallows the touch.
    app.TapAt(app.GetWidget("0").ScreenRect().Center());
    EXPECT_THAT(clicked, testing::IsEmpty());

    app.Tap("Sale/Close");
    app.Tap("0");
    EXPECT_THAT(clicked, testing::ElementsAre(0));
    // One sound is for the window's close button and one for the card. The press that the window
    // swallowed made none.
    EXPECT_EQ(clickSounds, 2);
}

TEST_F(Theme, WindowsFitFromFourByThreeToTwentyByNine) {
    for (const WindowSize size : {WindowSize::Small, WindowSize::Medium, WindowSize::Large, WindowSize::Full}) {
        const WindowParts window = ModalWindow(screen, "Window", Plain("Коллекция автомобилей"), size);
        SceneObject& actions = Row(window.body);
        SecondaryButton(actions, Plain("Объединить бустеры"));
        PrimaryButton(actions, Plain("Открыть контейнер"));
        window.root.SetActive(true);
    }
    app.Advance(0.5f);
    for (const float width : {960.0f, 1280.0f, 1600.0f}) {
        // At a height of 720, these widths are 4:3, 16:9 and 20:9.
        app.Service<Screen>().size.x = width;
        EXPECT_THAT(app.LayoutProblems(), testing::IsEmpty()) << width;
    }
    // A button pushed 20 units past the right edge must be reported, which proves that the empty
    // results above mean something.
    IconButton(screen, "close", {.pin = TopRight, .offset = {20, 0}});
    EXPECT_THAT(app.LayoutProblems(), testing::ElementsAre(testing::HasSubstr("out of bounds")));
}

TEST_F(Theme, OneTabOfABarStaysOnWhileASwitchFlips) {
    SceneObject& column = Column(screen);
    SceneObject& bar = TabBar(column);
    ShowWhileOn(Tab(bar, Plain("Cars")), Area(screen, {.name = "CarsPage"}));
    ShowWhileOn(Tab(bar, Plain("Items")), Area(screen, {.name = "ItemsPage"}));
    const Toggle& music = Switch(column, Plain("Music"));
    EXPECT_TRUE(app.IsShown("CarsPage"));

    // In the second round the Items tab is already on, and tapping it again must not turn it off,
    // while the same tap on the switch flips it back.
    for (const bool musicOn : {true, false}) {
        app.Tap("Items");
        app.Tap("Music");
        EXPECT_TRUE(app.IsShown("ItemsPage"));
        EXPECT_FALSE(app.IsShown("CarsPage"));
        EXPECT_EQ(music.IsOn(), musicOn);
    }
}

TEST_F(Theme, ASliderFollowsThePointerAndAProgressBarDoesNot) {
    Slider& slider = SliderBar(screen);
    Slider& progress = ProgressBar(screen, {.pin = Top});
    app.Tap("Slider");
    EXPECT_NEAR(slider.Value(), 0.5f, 0.001f);
    app.Drag({640, 360}, {1200, 100});
    EXPECT_EQ(slider.Value(), 1);

    progress.SetValue(0.25f);
    app.Tap("Progress");
    // A quarter of a bar 1280 wide is 320, so the tap on the bar's middle has not moved it to a
    // half.
    EXPECT_FLOAT_EQ(app.GetWidget("Progress/Fill").ActualSize().x, 320);
}

TEST_F(Theme, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    TextField& field = InputField(screen, Plain("Nickname"));
    field.characterLimit = 6;
    // The line break is dropped and the limit counts characters: the six Cyrillic letters fit
    // although they take 12 bytes, and the rest is cut.
    app.Type("Input", "Гон\nщик №1");
    EXPECT_EQ(field.Text(), "Гонщик");
    EXPECT_TRUE(app.Service<Input>().textInputEnabled);

    // Left and Backspace remove the fifth letter, Home and Backspace at the start remove nothing,
    // and Delete takes the first letter. Z then goes in at the start.
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) app.Press(key);
    app.Send(TextEvent{"Z"});
    EXPECT_EQ(app.TextOf("Input"), "Zонщк");

    app.TapAt({10, 10});
    app.Send(TextEvent{"!"});
    EXPECT_EQ(field.Text(), "Zонщк");
    EXPECT_FALSE(app.Service<Input>().textInputEnabled);
}

TEST_F(Theme, TheLoadingScreenShowsProgressOutlivesItsSceneAndLeaves) {
    int builds = 0;
    std::vector<float> progress;
    // Runs as each of the three loading steps and notes the progress on show at that moment: 0,
    // then a quarter more each time.
    const auto note = [&](World&) { progress.push_back(app.GetWidget("Progress").Object().Get<Slider>()->Value()); };
    app.World().Scenes().Define("Next", {[&](SceneObject&) { ++builds; }, {note, note, note}});
    LoadingScreenManager& manager = LoadingScreens(app.Scene(), RacePreset);
    manager.LoadScene("Next");
    // Asking again while the scene is loading must not build it twice.
    manager.LoadScene("Next");
    app.Step(3);
    EXPECT_EQ(app.GetWidget("LoadingScreen/Backdrop").Object().Get<Image>()->picture, "images/loading/race.jpg");
    EXPECT_THAT(app.LayoutProblems(), testing::IsEmpty());

    ASSERT_TRUE(app.StepUntil([&] { return !app.IsShown("LoadingScreen"); }));
    EXPECT_EQ(builds, 1);
    EXPECT_THAT(progress, testing::ElementsAre(0, 0.25f, 0.5f));
}

}  // namespace
