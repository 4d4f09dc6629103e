/*
 * Plays whole races through the real scenes, from the set-up of the cars to the rewards and the
 * tutorial. A test opens a race with chosen cars and items, shifts into first gear to start the
 * countdown, and either reports the finishes by hand through FinishWithLead() or has DriveRace()
 * drive. It then reads the outcome from the widgets, the inventory, the statistics and the
 * analytics events. The managers are reached through their Instance, so a TestGame must be open
 * first.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_wheel.h"
#include "engine/text/culture.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/widget.h"
#include "player/booster_manager.h"
#include "player/item_manager.h"
#include "player/preference_keys.h"
#include "player/selected_car_manager.h"
#include "player/stats_manager.h"
#include "support/race_driver.h"

using namespace engine;
using namespace Vantor;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

template <class Record>
const Record& Find(std::string_view name) {
    // The name must exist and belong to a Record; a record of another type makes the cast throw
    // std::bad_cast.
    return dynamic_cast<const Record&>(*ItemManager::Instance->GetItemByFileName(name));
}

// Starts the race and reports both cars at the line, the bot `lead` seconds after the player.
void FinishWithLead(TestGame& game, float lead) {
    // The shift into first gear starts the countdown of 3 s, so after 5 s the race clock is at
    // about 2 s.
    game.Press(Key::LeftShift);
    game.Advance(5);
    RaceManager::Instance->RegisterFinish(lead >= 0 ? "Player" : "Enemy");
    game.Advance(std::abs(lead));
    // One of the cars has reported already, and its first time must stand. With a lead of 1 a
    // second report that counted would move the player to the bot's time and turn the win into a
    // draw.
    RaceManager::Instance->RegisterFinish("Player");
    RaceManager::Instance->RegisterFinish("Enemy");
    game.Advance(2.1f);
}

}  // namespace

TEST(RaceSetUp, AppliesTheSavedLevelsAndGivesTheBotTheFirstCarOfTheTier) {
    TestGame game;
    game.OpenRace({.cars = {{"Kessaro", {.b = 1, .t = 0, .tr = 0, .e = 2, .tu = 0, .i = 3, .n = 1}}}});
    // A second car straight from the template gives the stock values. The checks compare ratios,
    // so they hold when the car's own figures are tuned.
    SceneObject& untouched = Find<CarSO>("Kessaro").CarTemplate(game.Scene());
    const CarController& stock = *untouched.Get<CarController>();
    const CarController& car = PlayerCar();

    // Both factors apply to the one value: 0.85 * 0.96 leaves 0.816 of the stock torque.
    EXPECT_FLOAT_EQ(car.Engine.MaxMotorTorque, stock.Engine.MaxMotorTorque * 0.85f * 0.96f);
    EXPECT_FLOAT_EQ(car.Engine.ProbabilityBackfire, stock.Engine.ProbabilityBackfire * 0.4f);
    EXPECT_FLOAT_EQ(car.Gearbox.ChangeUpGearTime, stock.Gearbox.ChangeUpGearTime * 1.6f);
    EXPECT_FLOAT_EQ(car.RB().Mass(), stock.RB().Mass() * 1.2f);
    EXPECT_FLOAT_EQ(car.BoostAmount(), stock.Engine.BoostAmount * 1.1f);
    // A fixed value, not a share of the stock one.
    EXPECT_FLOAT_EQ(car.Engine.BoostAdditionalPower, 0.25f);
    EXPECT_FALSE(car.Engine.EnableTurbo || car.Gearbox.AutomaticGearBox);
    EXPECT_FLOAT_EQ(car.Object().GetInChildren<PhysicsWheel>()->forwardFriction.asymptoteSlip,
                    untouched.GetInChildren<PhysicsWheel>()->forwardFriction.asymptoteSlip * 0.68f);

    EXPECT_EQ(BotCar().VehicleName, "Marlow");
    EXPECT_FALSE(BotCar().Engine.EnableBoost);
    EXPECT_TRUE(GameController::Instance->FinishQuarterMileTemplate->IsActive());
    EXPECT_FALSE(GameController::Instance->FinishHalfMileTemplate->IsActive());
}

TEST(RaceSetUp, WithNoCarSelectedItWarnsAndStandsStill) {
    TestGame game;
    game.OpenManagersOnly({.cars = {}});
    // Loads the scene without OpenRace(), as there is no car to race with. Both the start and the
    // switch to another car must end in a warning.
    game.World().Scenes().Load(scene_names::Race);
    game.Advance(1);
    GameController::Instance->SetNextCar();
    EXPECT_THAT(game.log.Warnings(), Contains("No car is selected, or it has no template."));
    EXPECT_THAT(game.log.Warnings(), Contains("There is no car to switch to."));
}

TEST(RaceSetUp, OwnedCarsAsTwoListsPairUpByIndex) {
    // keys[0] goes with values[0] and so on, so the two lists must keep the same order.
    const DictionaryWrapper wrapper{.keys = {"Kessaro", "Marlow"}, .values = {{.e = 2}, {.n = 5}}};
    EXPECT_EQ(wrapper.ToDictionary(), (OwnedCars{{"Kessaro", {.e = 2}}, {"Marlow", {.n = 5}}}));
    EXPECT_THAT(DictionaryWrapper{}.ToDictionary(), IsEmpty());
}

TEST(RaceSetUp, TheTimeScaleStaysInRangeAndItsReadoutHidesAtOne) {
    TestGame game({.options = {.developer = true}});
    game.OpenRace();
    // Steps of 0.1 would lead from 1 to 2.2, but the scale stops at 2. Ten steps down then end at
    // exactly 1; without the stop they would end at 1.2 and the readout would still show.
    for (int i = 0; i < 12; ++i) game.Press(Key::Equals);
    EXPECT_EQ(game.TextOf("TimeScale"), "Time scale: 2");
    for (int i = 0; i < 10; ++i) game.Press(Key::Minus);
    EXPECT_FALSE(game.IsShown("TimeScale"));
}

TEST(RaceFlow, OnlyTheFirstForwardGearStartsTheCountdownAndTheCarsWaitForIt) {
    TestGame game;
    game.OpenRace();
    // The shift up from reverse only reaches neutral, which must not start the race.
    for (const Key shift : {Key::LeftCtrl, Key::LeftShift}) {  // to reverse and back
        game.Press(shift);
        game.Advance(1);
    }
    EXPECT_EQ(game.TextOf("MainText"), "");
    EXPECT_TRUE(game.IsShown("Race.Hint.Start"));

    std::vector<std::string> shown;
    // The first shift starts the countdown. Going back to neutral and into gear again must neither
    // stop it nor start it over.
    for (const Key shift : {Key::LeftShift, Key::LeftCtrl, Key::LeftShift}) {
        game.Press(shift);
        // 0.1 s and 0.9 s make one second a round, so each text is read just after it changes and
        // "Go!" is due right after the loop.
        game.Advance(0.1f);
        shown.push_back(game.TextOf("MainText"));
        EXPECT_LT(std::max(PlayerCar().CurrentSpeed(), BotCar().CurrentSpeed()), 0.05f);
        game.Advance(0.9f);
    }
    shown.push_back(game.TextOf("MainText"));
    EXPECT_THAT(shown, ElementsAre("3", "2", "1", "Go!"));
    EXPECT_FALSE(game.IsShown("Race.Hint.Start"));
    game.Advance(2);
    EXPECT_GT(std::min(PlayerCar().CurrentSpeed(), BotCar().CurrentSpeed()), 2);
    // The clock starts at "Go!" and not at the shift. The milliseconds are left out of the
    // comparison.
    EXPECT_EQ(game.TextOf("Clock").substr(0, 6), "00:02:");
}

TEST(RaceFlow, TheLowerTimeWinsAndADrawIsReportedAsALoss) {
    // A draw gets confetti like a win but goes to the analytics as a loss, so the title, the event
    // and the confetti are listed separately.
    const struct {
        float lead;
        const char* title;
        const char* event;
        bool confetti;
    } cases[] = {{1, "Victory", "Gameplay:Finish:Win", true},
                 {-1, "Defeat", "Gameplay:Finish:Lose", false},
                 {0, "Draw", "Gameplay:Finish:Lose", true}};
    for (const auto& c : cases) {
        TestGame game;
        game.OpenRace();
        FinishWithLead(game, c.lead);
        EXPECT_EQ(game.TextOf("Result/Title"), c.title);
        EXPECT_EQ(game.TextOf("Player/To200"), "N/A");
        // Exactly once, although FinishWithLead() reports one of the cars twice.
        EXPECT_THAT(game.AnalyticsEvents(), Contains(c.event).Times(1));
        EXPECT_EQ(RaceManager::Instance->confetiTemplate->IsActive(), c.confetti) << c.title;
        // Each case has a game of its own, so the count is 1 after the draw and 0 otherwise.
        EXPECT_EQ(StatsManager::Instance->GetDrawCount(), c.lead == 0);
    }
}

TEST(RaceFlow, EachActiveBoosterIsSpentOnceAndItsBonusIsCountedUp) {
    for (const char* language : {"en", "ru"}) {
        // Texts differ in length between the languages, so the layout is checked in both on a
        // narrow 4:3 window.
        TestGame game({.language = language, .size = {960, 720}});
        game.OpenRace(
            {.items = {{"CreditsBooster3", 2}, {"ExpBooster3", 1}, {"GoldBooster1", 1}}, .cars = {{"Talvera", {}}}});
        for (const char* name : {"CreditsBooster3", "ExpBooster3", "GoldBooster1"}) {
            BoosterManager::Instance->EquipBooster(Find<BoosterSO>(name));
        }
        FinishWithLead(game, 1);

        // The rewards depend on the ratio of the times, so they are worked out from the times the
        // race recorded.
        const float playerTime = RaceManager::Instance->PlayerRun().time;
        const float botTime = RaceManager::Instance->BotRun().time;
        const int credits =
            CalculateCreditsReward(ResultCode::Win, 5, playerTime, botTime) + Find<BoosterSO>("CreditsBooster3").amount;
        int exp = CalculateExpReward(ResultCode::Win, 5, playerTime, botTime);
        // The credits booster adds a fixed amount, while this one adds a share of the experience
        // just earned.
        exp += CalculateExpBonus(Find<BoosterSO>("ExpBooster3").amount, exp);
        // Of two credits boosters one is left; the other two boosters were the last of their kind,
        // and their entries are gone. The rewards are in the inventory before the screen has
        // counted them up.
        EXPECT_EQ(game.Inventory().inventory,
                  (Counts{{"CreditsBooster3", 1}, {"Gold", 20}, {"Credits", credits}, {"FreeEXP", exp}}));
        EXPECT_FALSE(game.IsShown("GoldBonus"));

        // Long enough for the counting to end, so that the texts show the final sums.
        game.Advance(8.5f);
        EXPECT_EQ(game.TextOf("Rewards/Credits"), "+" + game.Service<Culture>().Grouped(credits));
        EXPECT_EQ(game.TextOf("Rewards/FreeEXP"), "+" + game.Service<Culture>().Grouped(exp));
        EXPECT_EQ(game.TextOf("GoldBonus"), "+20");
        EXPECT_THAT(game.LayoutProblems(), IsEmpty());
    }
}

TEST(Tutorial, ANewcomerWithSlowHandsWinsAndDrivesTheirPrizeToTheGarage) {
    TestGame game;
    ASSERT_TRUE(game.ReachScene(scene_names::Race));
    EXPECT_EQ(BotCar().VehicleName, "Fiastro");
    for (const CarController* car : {&PlayerCar(), &BotCar()}) {  // every module at the top, owned or not
        EXPECT_TRUE(car->Engine.EnableTurbo && car->Engine.EnableBoost);
        EXPECT_EQ(car->Engine.BoostAdditionalPower, 1);
    }
    EXPECT_THAT(game.TextOf("Race.Hint.Nitrous"), testing::HasSubstr("Alt"));
    game.Send(GamepadConnectionEvent{0, true});
    // The hints follow the device in use: after this press they name a gamepad's bumper in place
    // of a key.
    game.Send(GamepadEvent{0, GamepadControl::ButtonWest, 1});
    EXPECT_THAT(game.TextOf("Race.Hint.Shift"), testing::HasSubstr("bumper"));

    // Each hint stands until the player's car reaches its volume on the strip, and has gone before the finish.
    struct Hint {
        const char* name;
        float volumeFrom = 0;  // m down the strip
        float goesAt = -1;     // the player's car then
        bool goneBeforeFinish = false;
    };
    Hint hints[] = {{"Race.Hint.Shift"}, {"Race.Hint.Nitrous"}};
    for (Hint& hint : hints) {
        const SceneObject& object = game.GetWidget(hint.name).Object();
        const auto* volume = object.Get<BoxCollider>();
        ASSERT_TRUE(volume && volume->isTrigger) << hint.name;
        // The corner with the smallest z, in world space: the face of the volume that the car
        // reaches first.
        hint.volumeFrom = object.TransformPoint(volume->center - volume->size / 2.0f).z;
    }
    const auto watch = [&] {
        const float distance = PlayerCar().Object().Position().z;
        const bool finished = RaceManager::Instance->PlayerRun().time > 0;
        for (Hint& hint : hints) {
            const Widget* widget = game.FindWidget(hint.name);
            // Records only the first moment at which the hint is fading or gone; a negative goesAt
            // means that it still stands.
            if (hint.goesAt < 0 && (!widget || widget->GetParts().opacity->alpha < 1)) hint.goesAt = distance;
            // The player's time stays 0 until the finish, so this is set only if the widget is
            // gone while the race is still on.
            if (!widget && !finished) hint.goneBeforeFinish = true;
        }
    };
    EXPECT_EQ(DriveRace(game, {.reaction = 0.5f, .usesNitrous = false, .watch = watch}), ResultCode::Win);
    // The nose enters the volume before the car's position does. For a volume from 100 m the hint
    // must go between 95 and 100 m.
    constexpr float NoseAhead = 5;  // m, at most, from the car's position to its nose
    for (const Hint& hint : hints) {
        EXPECT_GT(hint.goesAt, hint.volumeFrom - NoseAhead) << hint.name;
        EXPECT_LT(hint.goesAt, hint.volumeFrom) << hint.name;
        EXPECT_TRUE(hint.goneBeforeFinish) << hint.name;
    }
    EXPECT_FALSE(game.Prefs().HasKey(prefs::IsTutorialActive));
    // The prize has no modules, although the same car raced with all of them at the top.
    EXPECT_EQ(game.Inventory().cars, (OwnedCars{{"Fiastro", {}}}));

    game.Tap("GarageButton");
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_EQ(SelectedCarManager::Instance->SelectedCar()->name, "Fiastro");
    // The whole list in order, so an event sent twice or out of turn fails here, too.
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre("Game:StartLoading", "Tutorial:StartLoading", "Tutorial:Loaded",
                                                    "Gameplay:ShiftUp", "Gameplay:Finish:Win", "Gameplay:GoToGarage"));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}
