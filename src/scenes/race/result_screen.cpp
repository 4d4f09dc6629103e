/*
 * Builds the race's closing screen hidden and dresses it each time it opens. AddResultScreen lays
 * out the panel once and hands its labels and pictures to two components: RewardWindow, on an
 * object of its own, gets the figures and the rewards, while ResultDressing, on the screen itself,
 * handles what depends on the cars and the outcome. Activating the screen runs OnEnable, so the
 * result and both cars must be settled by then. ItemManager is needed earlier, because the reward
 * pictures are looked up during building.
 */
#include "scenes/race/result_screen.h"

#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "player/item_manager.h"
#include "player/names.h"
#include "player/selected_car_manager.h"
#include "race/game_controller.h"
#include "race/race_manager.h"
#include "race/reward_window.h"
#include "scenes/theme/theme.h"
#include "startup/scene_loader.h"

using namespace engine;
using namespace theme;
using Vantor::GameController;

namespace {

struct CarCard {
    Ref<SceneObject> winnerFrame;
    Ref<Label> name, tier;
    Ref<Image> picture;
    Ref<Label> time, speed, to100, to200;
};

// When the panel opens: the pictures, the rival's name, the winner's frame, the tutorial's prize, and a clear stage.
class ResultDressing final : public Component {
public:
    CarCard player, bot;
    Ref<Label> title;
    Ref<SceneObject> tutorialPrize;

    void OnEnable() override {
        // A result other than Win or Defeat frames neither card and leaves the title in Paper.
        const ResultCode result = RaceManager::Instance->Result();
        Dress(player, SelectedCarManager::Instance->SelectedCar(), result == ResultCode::Win);
        Dress(bot, GameController::Instance->BotCarRecord(), result == ResultCode::Defeat);
        title->color = result == ResultCode::Win ? BrightAccent : Paper;
        // Set back to 0.4 on every opening, so that the title grows again; OutBack carries it a
        // little past 1 before it settles.
        title->Object().SetLocalScale(Vec3(0.4f));
        TweenScale(*this, title->Object(), 1, {.duration = 0.4f, .ease = Ease::OutBack});
        tutorialPrize->SetActive(GameController::Instance->isTutorialActive);
        HideRaceScreens();
    }

private:
    void HideRaceScreens() const {
        for (Canvas* canvas : GetWorld().Scenes().ActiveRoot().GetAllInChildren<Canvas>()) {
            // The result canvas itself sits at WindowLayer, so the strict comparison spares it and
            // whatever lies above. Only the canvases are disabled: their objects stay active, and
            // nothing here enables them again.
            if (canvas->sortOrder < WindowLayer) canvas->SetEnabled(false);
        }
    }

    static void Dress(const CarCard& card, const CarSO* car, bool won) {
        // The frame comes before the null check, so a card without a car still shows who won and
        // merely keeps the name, tier and picture it had.
        card.winnerFrame->SetActive(won);
        if (!car) return;
        card.name->text = car->Name;
        card.tier->text = car->Tier;
        card.picture->picture = car->ShopSprite;
    }
};

std::string PictureOf(const char* item) {
    return ItemManager::Instance->GetItemSprite(ItemManager::Instance->GetItemByFileName(item));
}

// The empty labels are filled later from two sides: ResultDressing writes the name, tier and
// picture, and BindCards gives RewardWindow the time and the three stat lines.
CarCard AddCarCard(Parent cards, std::string name, const Words& driver, Color color) {
    SceneObject& frame =
        CardFrame(cards, {.name = std::move(name), .flex = Wide, .gap = 2, .padding = Vec2(LargeGap, Gap)});
    CarCard card{.winnerFrame = SelectionFrame(frame)};
    SceneObject& heading = Row(frame);
    Text(heading, driver, Action.Colored(color));
    Spacer(heading);
    card.name = Text(heading, "", Heading, {.name = "Name"});
    card.tier = Text(heading, "", Heading.Colored(Muted), {.name = "Tier"});
    card.picture = Illustration(frame, "", {.size = {0, 165}, .flex = Wide});
    card.time = Text(frame, "", Figure.Centered(), {.name = "Time"});
    card.speed = StatLine(frame, "Race.Result.Speed", {.name = "Speed"});
    card.to100 = StatLine(frame, "Race.Result.To100", {.name = "To100"});
    card.to200 = StatLine(frame, "Race.Result.To200", {.name = "To200"});
    return card;
}

// Holds plain references, so it serves only while the row is being built; AddRewards copies what
// must last into the window's Refs.
struct Gain {
    SceneObject& block;
    Image& picture;
    Label& amount;
};

Gain AddGain(Parent row, std::string name, std::string picture, const TextStyle& style) {
    SceneObject& block = Row(row, {.name = std::move(name), .gap = SmallGap});
    // A braced list is evaluated from left to right, so the picture is created before the amount
    // and precedes it in the row. Its side is the font size plus Gap, so it grows with the text.
    return {block, Illustration(block, std::move(picture), {.size = Vec2(style.format.fontSize + Gap)}),
            Text(block, "", style, {.name = "Amount"})};
}

void AddRewards(Parent panel, RewardWindow& window) {
    SceneObject& row =
        Row(panel,
            {.name = "Rewards", .size = {0, 72}, .gap = LargeGap, .padding = Vec2(Gap, 0), .justify = Align::Center});
    Paint(row, Glass);
    const auto addBooster = [&](std::string name, Ref<SceneObject>& block, Ref<Image>& image, Ref<Label>& text) {
        // The booster's picture is not known yet. Illustration hides an image without one, so no
        // blank square shows until the window sets it.
        const Gain bonus = AddGain(row, std::move(name), "", Heading.Colored(Good));
        block = bonus.block;
        image = bonus.picture;
        text = bonus.amount;
    };
    // The row keeps the order of these calls, which puts the credits and experience bonuses right
    // after their rewards. For credits only the amount is handed over, not the block.
    window.creditsRewardText = AddGain(row, items::Credits, PictureOf(items::Credits), Title).amount;
    addBooster("CreditsBonus", window.boosterCreditsBlock, window.boosterCreditsImage, window.boosterCreditsRewardText);
    const Gain exp = AddGain(row, items::FreeEXP, PictureOf(items::FreeEXP), Title);
    window.expRewardBlock = exp.block;
    window.expRewardText = exp.amount;
    addBooster("ExpBonus", window.boosterExpBlock, window.boosterExpImage, window.boosterExpRewardText);
    addBooster("GoldBonus", window.boosterGoldBlock, window.boosterGoldImage, window.boosterGoldRewardText);
}

SceneObject& AddTutorialPrize(Parent footer) {
    SceneObject& prize = Paint(Row(footer, {.name = "TutorialPrize", .padding = Vec2(Gap, 0)}), Featured);
    Illustration(prize, PictureOf(items::Fiastro), {.size = {114, ThumbSize}});
    Text(prize, "Race.Result.TutorialPrize", Strong);
    return prize;
}

Button& AddGarageButton(SceneObject& root, Parent footer) {
    // The loader sits on a child of the root, outside the panel. The click handler holds it by
    // reference, so it must exist for as long as the button can be clicked.
    auto& loader = root.AddChild("SceneLoader").Add<SceneLoader>();
    loader.loadingScreenManager = LoadingScreens(root, GaragePreset);
    Button& button = PrimaryButton(footer, "Race.Result.ToGarage", {.name = "GarageButton", .size = {280, 0}});
    button.Clicked.Subscribe(&loader, [&loader] { loader.LoadSceneWithLoadingScreen(scene_names::Garage); });
    return button;
}

// The bot's name and tier are not passed to the window; Dress is what fills them.
void BindCards(RewardWindow& window, const CarCard& player, const CarCard& bot) {
    window.carNameText = player.name;
    window.carTierText = player.tier;
    window.playerTimeText = player.time;
    window.playerFinishSpeedText = player.speed;
    window.playerTo100TimeText = player.to100;
    window.playerTo200TimeText = player.to200;
    window.botTimeText = bot.time;
    window.botFinishSpeedText = bot.speed;
    window.botTo100TimeText = bot.to100;
    window.botTo200TimeText = bot.to200;
}

}  // namespace

void AddResultScreen(SceneObject& root) {
    auto& window = root.AddChild("RewardWindow").Add<RewardWindow>();
    SceneObject& screen = ScreenCanvas(root, "Result", WindowLayer);
    // Switched off before ResultDressing is added, so that OnEnable does not run while its cards,
    // title and prize are still unset.
    screen.SetActive(false);
    window.resultPanel = screen;
    auto& dressing = screen.Add<ResultDressing>();

    Backdrop(screen, {Ink.WithAlpha(0.6f)});
    SceneObject& panel = Column(screen, {.size = {860, 0}, .pin = Center});
    window.resultTitleText = dressing.title = Text(panel, "", Hero.Centered().Shadowed(), {.name = "Title"});

    SceneObject& cards = Row(panel);
    dressing.player = AddCarCard(cards, "Player", "Race.You", BrightAccent);
    dressing.bot = AddCarCard(cards, "Bot", "Race.Rival", Info);
    BindCards(window, dressing.player, dressing.bot);
    AddRewards(panel, window);

    SceneObject& footer = Row(panel, {.gap = LargeGap, .justify = Align::Center});
    dressing.tutorialPrize = AddTutorialPrize(footer);
    window.garageButton = AddGarageButton(root, footer);
}
