/*
 * Plays the garage's prize board through its buttons in a simulated game and checks what a draw
 * costs, how long it takes, which prize it grants and what is saved. The fixture's Open stores a
 * board state and opens the garage with some Gold; a test then draws with DrawAndClaim, or with
 * its own taps and FinishDraw. Results are read back from the inventory, the labels on screen and
 * the saved state. The cost index in that state picks the price: 0 costs 20 Gold, 1 costs 30 and 2
 * costs 50.
 */
#include <gmock/gmock.h>

#include "garage/items/lottery_manager.h"
#include "garage/items/lottery_state.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One Elite Case prize is left, in the first slot, and the next draw costs 30 Gold.
constexpr char LastPrize[] = R"({"prizeLeft": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "currentLotteryCostIndex": 1})";

class Lottery : public testing::Test {
protected:
    void Open(int gold, const char* state = "{}") {
        // Replaces the game of an earlier round, so a loop can call Open again. The state has to
        // be in the preferences before the board opens on it.
        game.emplace();
        game->Prefs().SetString(prefs::StartBoxLotteryState, state);
        game->OpenGarage({.items = {{items::Gold, gold}}});
        OpenBoard();
    }

    void OpenBoard() {
        game->Tap("LotteryButton");
        // Looked up anew because a restart or a scene reload leaves a different board object.
        board = game->World().FindComponent<LotteryManager>();
    }

    // Returns the seconds it took.
    double FinishDraw() {
        const double start = game->World().Time().UnscaledNow();
        EXPECT_TRUE(game->StepUntil([&] { return !board->isRunningLottery(); }));
        return game->World().Time().UnscaledNow() - start;
    }

    void DrawAndClaim() {
        game->Tap("Draw/Pay");
        FinishDraw();
        game->Advance(1);
        game->Tap("Reveal/Claim");
    }

    int Gold() { return game->Inventory().GetCurrencyAmount(items::Gold); }
    LotteryState Saved() { return ReadLotteryState(game->Prefs().GetString(prefs::StartBoxLotteryState)).value(); }

    std::optional<TestGame> game;
    Ref<LotteryManager> board;
};

TEST_F(Lottery, ADrawLapsTheBoardAndStopsOnThePrizeItGrants) {
    Open(30, LastPrize);
    std::vector<size_t> lit;
    // Each move records every lit frame, counted from 1, so two frames lit at once would lengthen
    // the list.
    board->HighlightMoved.Subscribe(board.Get(), [&] {
        for (size_t index = 0; index < board->frames.size(); ++index) {
            if (board->frames[index]->IsEnabled()) lit.push_back(index + 1);
        }
    });
    game->Tap("Draw/Pay");
    // The draw has already taken its 30 of 30 Gold, so 1,000 remain. They would pay for another
    // draw: what locks the buttons is the running draw, not the price.
    game->Inventory().AddItem(items::Gold, 1000);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(board->lotteryButton->interactable);
    EXPECT_FALSE(board->closeButton->interactable);

    EXPECT_NEAR(FinishDraw(), 3.8, 0.15);
    // One lap over the eleven slots, then on to slot 1, the winner.
    EXPECT_THAT(lit, ElementsAre(1, 2, 8, 6, 3, 5, 4, 9, 11, 7, 10, 1));
    EXPECT_EQ(game->Inventory().GetItemQuantity("EliteContainer"), 3);
    EXPECT_EQ(game->TextOf("Reveal/ItemName"), "Elite Case");
    EXPECT_EQ(game->TextOf("Slot1/LEFT"), "Left: 0");
    EXPECT_EQ(board->slots[0]->color.r, 0.5f);
    EXPECT_EQ(Saved().prizeLeft, std::vector(11, 0));
    EXPECT_EQ(Saved().currentLotteryCostIndex, 2);
}

TEST_F(Lottery, ATapSkipsOneDrawOnly) {
    Open(5000);
    game->Tap("Draw/Pay");
    game->TapAt({100, 100});
    EXPECT_LT(FinishDraw(), 0.45);
    EXPECT_FALSE(board->animationTask);
    game->Tap("Reveal/Claim");
    game->Tap("Draw/Pay");
    // The skip must not carry over: the second draw runs its full length.
    EXPECT_GT(FinishDraw(), 3.6);
}

TEST_F(Lottery, AnEmptyBoardIsResetForGold) {
    Open(15'029, LastPrize);
    EXPECT_FALSE(game->IsShown("Reset"));
    DrawAndClaim();
    EXPECT_EQ(game->TextOf("Reset/Amount"), "15,000");
    EXPECT_THAT(game->LayoutProblems(), IsEmpty());
    // 15,029 - 30 = 14,999, one Gold short of the reset.
    EXPECT_FALSE(board->reActivateButton->interactable);

    game->Inventory().AddItem(items::Gold, 20);
    game->Advance(4);  // the server now holds the empty board
    game->Tap("Reset/Pay");
    // 14,999 + 20 - 15,000 = 19, one short of the 20 that a draw on the new board costs.
    EXPECT_EQ(Gold(), 19);
    EXPECT_EQ(game->TextOf("Draw/Amount"), "20");
    EXPECT_FALSE(board->lotteryButton->interactable);
    EXPECT_EQ(game->TextOf("Slot9/LEFT"), "Left: 4");
    EXPECT_FALSE(game->Prefs().HasKey(prefs::StartBoxLotteryState));

    // A restart takes the save from the server, so the empty board would return here if the reset
    // had not reached it.
    game->Restart();
    ASSERT_TRUE(game->ReachScene(scene_names::Garage));
    OpenBoard();
    EXPECT_EQ(game->TextOf("Slot9/LEFT"), "Left: 4");
}

TEST_F(Lottery, AnUnlimitedPrizeNeverRunsOutAndAWeightlessOneNeverWins) {
    // 999 marks a prize without a limit: its label is hidden and a win does not count it down.
    Open(1000, R"({"prizeLeft": [999, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "currentLotteryCostIndex": 40})");
    EXPECT_FALSE(game->IsShown("Slot1/LEFT"));
    DrawAndClaim();
    // The other slots are sold out, so with this weight at 0 nothing can win. The draw still
    // counts, which takes the index from 41 to 42.
    board->prizes[0].dropChance = 0;
    game->Tap("Draw/Pay");
    FinishDraw();
    EXPECT_TRUE(game->log.Has("Ничего не выиграли."));
    EXPECT_EQ(game->Inventory().inventory, Counts({{"EliteContainer", 3}}));
    EXPECT_EQ(Saved().prizeLeft[0], 999);
    EXPECT_EQ(Saved().currentLotteryCostIndex, 42);
}

TEST_F(Lottery, ADrawThatIsCutShortStillPays) {
    // Captured by reference, because the game and the board do not exist yet; each round of the
    // loop opens them before the call.
    const std::function<void()> interruptions[] = {
        [&] { board->Object().SetActive(false); },
        [&] {
            game->World().Scenes().Reload();
            game->Step(2);
        },
        [&] {
            game->Restart();  // which replaces the save with the server's copy
            ASSERT_TRUE(game->ReachScene(scene_names::Garage));
        }};
    for (const auto& interrupt : interruptions) {
        Open(30, LastPrize);
        game->Tap("Draw/Pay");
        // One second into a draw of almost four, so the lights are still running.
        game->Advance(1);
        interrupt();
        OpenBoard();
        // Longer than a whole draw, so a prize paid a second time would show as 6 cases instead of
        // 3.
        game->Advance(4);
        EXPECT_EQ(game->Inventory().GetItemQuantity("EliteContainer"), 3);
        EXPECT_EQ(Gold(), 0);
        EXPECT_TRUE(game->IsShown("Reset"));
        EXPECT_EQ(Saved().currentLotteryCostIndex, 2);
        EXPECT_TRUE(board->closeButton->interactable);
    }
}

TEST_F(Lottery, AnyStoredTextLeavesAUsableBoard) {
    struct Case {
        const char* stored;
        const char* cost;
        const char* secondSlot;
    };
    // Each field falls back by itself: a missing or negative index is priced as 0, a missing or
    // short list leaves slot 2 at its full stock of 2, and a twelfth entry does no harm.
    const Case cases[] = {
        {"{broken", "20", "Left: 2"},
        {"null", "20", "Left: 2"},
        {"[1]", "20", "Left: 2"},
        {R"({"prizeLeft": 3})", "20", "Left: 2"},
        {R"({"currentLotteryCostIndex": 2})", "50", "Left: 2"},
        {R"({"prizeLeft": [0], "currentLotteryCostIndex": 1})", "30", "Left: 2"},
        {R"({"prizeLeft": [1,1,1,1,1,1,1,1,1,1,1,1], "currentLotteryCostIndex": -3})", "20", "Left: 1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Open(100, c.stored);
        EXPECT_EQ(game->TextOf("Draw/Amount"), c.cost);
        EXPECT_EQ(game->TextOf("Slot2/LEFT"), c.secondSlot);
        DrawAndClaim();
    }
}

TEST(LotteryState, IsStoredInTheIndentedForm) {
    // The whole text is compared, so a change in key order, indent or line breaks fails here even
    // if it would still parse.
    EXPECT_EQ(WriteLotteryState({{1, 999}, 4}),
              "{\n  \"prizeLeft\": [\n    1,\n    999\n  ],\n  \"currentLotteryCostIndex\": 4\n}");
}

}  // namespace
