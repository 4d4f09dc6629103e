/*
 * Builds the lottery window: a ring of prize slots around a centre that offers either a draw or a
 * reset, both paid in Gold. ReadLottery fills a LotteryManager with the prizes and costs from a
 * data file, then AddBoard creates the tiles and stores each one's picture and frame under the
 * index the manager uses for that slot. The manager's HighlightMoved event drives the ticking
 * sound, and its prizes are shown through a reveal window added last.
 */
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "garage/items/lottery_manager.h"
#include "player/item_manager.h"
#include "player/item_reader.h"
#include "player/names.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/reveal_window.h"
#include "scenes/garage/top_bar.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Surface LitFrame{.color = BrightAccent.WithAlpha(0.2f),
                           .fadeTo = BrightAccent.WithAlpha(0.65f),
                           .cornerRadius = Radius,
                           .borderWidth = 6,
                           .borderColor = Paper};

// Shows one of two objects: the first, unless the second is active.
class Alternative final : public Component {
public:
    Alternative(SceneObject& usual, SceneObject& other) : usual_(usual), other_(other) {}

    // Checked each frame, so whoever switches the second object need not know about the first.
    void LateUpdate(float) override { usual_->SetActive(!other_->IsActive()); }

private:
    Ref<SceneObject> usual_;
    Ref<SceneObject> other_;
};

// Needs ItemManager::Instance and its item list to exist already, since prizes are read against
// that list. Costs are appended, so a second call on the same manager would double them.
void ReadLottery(LotteryManager& lottery) {
    const auto& assets = lottery.Service<Assets>();
    const DataNode file = assets.ReadData("data/lottery.json");
    lottery.lotteryNameId = file["lotteryNameId"].As<std::string>();
    lottery.defaultSprite = ReadAssetPath(file["defaultSprite"], assets);
    lottery.prizes = ReadPrizes(file["prizes"], *ItemManager::Instance->allItems);
    for (const DataNode& cost : file["lotteryCosts"].Items()) lottery.lotteryCosts.push_back(ReadPositive(cost));
    if (lottery.lotteryCosts.empty()) file["lotteryCosts"].Fail("must hold at least one step");
}

// The slot that the highlight reaches at that step of its lap.
void AddSlot(Parent row, LotteryManager& lottery, size_t step, const Surface& face) {
    // LapOrder holds slot numbers that start at 1, while the arrays start at 0. Where it gives 5
    // for a step, the tile is named Slot5 and its picture and frame go to index 4.
    const size_t index = LotteryManager::LapOrder.at(step) - 1;
    SceneObject& tile = Paint(Area(row, {.name = "Slot" + std::to_string(index + 1), .flex = Fill}), face);
    lottery.slots[index] =
        Illustration(tile, "", {.name = "Prize", .flex = Fill, .margin = Vec2(LargeGap), .offset = {0, Gap}});

    Image& frame = Shape(tile, LitFrame, {.name = "Frame", .flex = Fill});
    // Turns off only the image, not its object, so that the labels under it aren't switched along
    // with the highlight.
    frame.SetEnabled(false);
    const Vec2 margin{Gap, SmallGap};
    Text(frame, "", Heading.Shadowed(), {.name = "Q", .pin = TopLeft, .margin = margin});
    Text(frame, "", Overline.Colored(Paper).Shadowed(), {.name = "LEFT", .pin = Bottom, .margin = Vec2(Gap)});
    lottery.frames[index] = frame;
}

struct OfferParts {
    SceneObject& root;
    Button& button;
    Label& price;
};

OfferParts GoldOffer(Parent parent, const char* name, const Words& text, const Words& action) {
    SceneObject& root = Column(parent, {.name = name, .flex = Fill, .justify = Align::Center});
    Text(root, text, Body.Wrapped().Centered());
    Button& button = HeroButton(Row(root, {.justify = Align::Center}), action, {.name = "Pay", .size = {400, 0}});
    return {root, button, CurrencyTag(button, items::Gold).amount};
}

void AddControls(Parent row, LotteryManager& lottery) {
    // Three shares of the width against one for each side tile: 1 + 3 + 1 matches the five tiles
    // of the bottom row, which keeps the ring's sides roughly in line.
    SceneObject& centre = Area(row, {.name = "Controls", .flex = {3, 1}});
    const OfferParts draw = GoldOffer(centre, "Draw", "Lottery.Rules", "Lottery.Draw");
    const OfferParts reset = GoldOffer(centre, "Reset", "Lottery.Exhausted", "Lottery.Reset");
    // Sits on the common parent, because on the draw offer it would stop running as soon as it had
    // hidden it.
    centre.Add<Alternative>(draw.root, reset.root);
    lottery.lotteryButton = draw.button;
    lottery.lotteryCostText = draw.price;
    lottery.reActivatePanel = reset.root;
    lottery.reActivatePrice = reset.price;
    lottery.reActivateButton = reset.button;
}

// A ring around the controls, laid out so that the lap runs clockwise. The best prizes are in the top row.
void AddBoard(Parent parent, LotteryManager& lottery) {
    // AddSlot writes by index, so both arrays need their full size before the first tile.
    lottery.slots.resize(LotteryManager::LapOrder.size());
    lottery.frames.resize(LotteryManager::LapOrder.size());
    const auto addRow = [&]() -> SceneObject& { return Row(parent, {.flex = Fill}); };

    // Each row is filled from left to right. Steps 0 to 3 cross the top, 4 is on the right, the
    // bottom holds 9 down to 5 so that 5 lies below 4, and 10 on the left leads back up to 0.
    SceneObject& top = addRow();
    for (const size_t step : {0u, 1u, 2u, 3u}) AddSlot(top, lottery, step, Featured);
    SceneObject& middle = addRow();
    AddSlot(middle, lottery, 10, Raised);
    AddControls(middle, lottery);
    AddSlot(middle, lottery, 4, Raised);
    SceneObject& bottom = addRow();
    for (const size_t step : {9u, 8u, 7u, 6u, 5u}) AddSlot(bottom, lottery, step, Raised);
}

void AddTicking(LotteryManager& lottery) {
    Audio& audio = lottery.Service<Audio>();
    // The sound is looked up once and kept in the handler, so a moving highlight costs no lookup
    // per step.
    lottery.HighlightMoved.Subscribe(
        &lottery, [&audio, tick = audio.Sound("sounds/lottery_tick.ogg")] { audio.PlayOneShot(tick); });
}

}  // namespace

void AddLottery(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Lottery", "Garage.Menu.Lottery", WindowSize::Full);
    OpensOnClick(home.menus.lotteryButton, window.root);
    AddBalances(window.header);

    auto& lottery = window.root.Add<LotteryManager>();
    lottery.closeButton = window.close;
    ReadLottery(lottery);
    AddBoard(window.body, lottery);
    AddRevealWindow(lottery);
    AddTicking(lottery);
}
