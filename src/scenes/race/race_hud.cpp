#include "scenes/race/race_hud.h"

#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "race/game_controller.h"
#include "race/race_manager.h"
#include "scenes/theme/theme.h"
#include "services/developer_mode.h"

using namespace engine;
using namespace theme;

namespace {

Slider& AddLane(Parent lanes, const Words& driver, Color color) {
    SceneObject& lane = Row(lanes);
    Text(lane, driver, Overline.Colored(color), {.size = {84, 0}});
    return ProgressBar(lane, {.name = driver.text + ".Progress", .flex = Wide}, color);
}

void AddProgress(Parent screen, RaceManager& race) {
    SceneObject& bar =
        Row(screen,
            {.name = "Progress", .size = {560, 0}, .pin = Top, .margin = Vec2(Gap), .padding = Vec2(Gap, SmallGap)});
    bar.Add<Image>().SetSurface(Glass);
    SceneObject& lanes = Column(bar, {.flex = Wide, .gap = 0});
    race.playerProgressSlider = AddLane(lanes, "Race.You", BrightAccent);
    race.botProgressSlider = AddLane(lanes, "Race.Rival", Info);
    Icon(bar, "race");
    race.raceTimeText = Text(bar, Plain(FormatTime(0)), Heading, {.name = "Clock", .size = {124, 0}});
}

// Shows its object's picture only while the label beside it has a text.
class PlateBehindText final : public Component {
public:
    void LateUpdate(float) override { Object().Get<Image>()->SetEnabled(!Object().Get<Label>()->text.empty()); }
};

// Below the tutorial's three hints, clear of them even as it pops in at one and a half times its size, and no taller
// than its text needs, so that it hides little of the car.
void AddCountdown(Parent screen, RaceManager& race) {
    race.raceMainText = Text(screen, "", Hero.Colored(BrightAccent).Centered(),
                             {.name = "MainText", .size = {380, 96}, .pin = Center, .offset = {0, 64}});
    SceneObject& plate = race.raceMainText->Object();
    plate.Add<Image>().SetSurface({.color = Glass.color, .cornerRadius = Radius, .slant = Slant});
    plate.Add<PlateBehindText>();
    auto& slam = plate.Add<TweenAnimation>();
    slam.fromScale = 1.5f;
    slam.toScale = 1;
    slam.settings = {.duration = 0.3f, .ease = Ease::OutBack};
}

void AddReadouts(Parent screen, Vantor::GameController& setUp) {
    SceneObject& readouts = Column(screen, {.name = "Readouts", .pin = Left, .margin = Vec2(Gap)});
    setUp.torqueText = Text(readouts, "", Caption.Colored(Paper).Shadowed(), {.name = "Upgrades"});
    setUp.TimeScaleText = Text(readouts, "", Strong.Shadowed(), {.name = "TimeScale"});
}

}  // namespace

void AddRaceHud(SceneObject& root, Vantor::GameController& setUp, RaceManager& race) {
    SceneObject& screen = ScreenCanvas(root, "Race");
    AddProgress(screen, race);
    AddCountdown(screen, race);
    if (root.GetWorld().Service<DeveloperMode>().enabled) AddReadouts(screen, setUp);
}
