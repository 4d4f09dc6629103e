/*
 * Feeds prepared server replies to the garage's leaderboard window and checks the cards it builds,
 * their colours and the player's own place. A test sets the reply first and then calls Open,
 * because opening the window is what sends the requests. Rows turns the list into short strings
 * for comparison, while Card gives access to a single card for its colours and label settings.
 * Failed and unreadable replies are played as well, to see what stays on screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "scenes/theme/style.h"
#include "support/test_game.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Leaderboard : public testing::Test {
protected:
    void SetUp() override { game.OpenGarage(); }

    void Open() {
        game.Tap("LeaderboardButton");
        // Gives the reply time to arrive and the list time to fill.
        game.Advance(0.2f);
    }

    void Reopen() {
        // The window has to be closed first, since a new request goes out when it opens.
        game.Tap("Leaderboard/Close");
        Open();
    }

    // Each card's position, nickname and experience; a separator as "--".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const auto& child : game.GetWidget("Leaderboard/Content").Object().Children()) {
            if (child->name == "Separator") {
                rows.push_back("--");
                continue;
            }
            // Labels are read as displayed, so an experience of 1234567 comes back as 1,234,567.
            const auto text = [&](std::string_view part) { return child->FindDescendant(part)->Get<Label>()->text; };
            rows.push_back(text("position") + " " + text("nickname") + " " + text("exp"));
        }
        return rows;
    }

    // The separator is a child too and takes up an index: after three top entries it is 3 and the
    // first neighbour is 4.
    const SceneObject& Card(size_t index) {
        return *game.GetWidget("Leaderboard/Content").Object().Children().at(index);
    }
    Color NicknameColor(size_t index) { return Card(index).FindDescendant("nickname")->Get<Label>()->color; }

    // The id and the nickname go into the JSON unescaped, so they must not hold quotes or
    // backslashes.
    std::string Entry(int position, const std::string& id, const std::string& nickname, int exp) {
        return fmt::format(R"({{"position":{},"user_id":"{}","nickname":"{}","exp":{}}})", position, id, nickname, exp);
    }

    TestGame game;
};

TEST_F(Leaderboard, ListsTheTopThenThePlayersNeighboursAndHighlightsThePlayerInBoth) {
    const std::string me = game.UserId();
    // The player stands in both lists, third at the top and fifteenth among the neighbours, so the
    // highlight has to appear twice.
    game.Network().Reply("leaderboard.php", "{\"top\":[" + Entry(1, "admin-alias-1", "Boss", 1234567) + "," +
                                                Entry(2, "team-alias-1", "Crew", 9000) + "," +
                                                Entry(3, me, "Tester", 800) + "],\"aroundPlayer\":[" +
                                                Entry(14, "x", "Before", 810) + "," + Entry(15, me, "Tester", 800) +
                                                "]}");
    Open();

    EXPECT_THAT(Rows(), ElementsAre("1 Boss 1,234,567", "2 Crew 9,000", "3 Tester 800", "--", "14 Before 810",
                                    "15 Tester 800"));
    for (const size_t mine : {2u, 5u}) EXPECT_EQ(Card(mine).Get<Image>()->color, theme::Featured.color) << mine;
    EXPECT_NE(Card(0).Get<Image>()->color, theme::Featured.color);
    EXPECT_EQ(NicknameColor(0), theme::Bad) << "an admin";
    EXPECT_EQ(NicknameColor(1), theme::Info) << "the team";
    EXPECT_EQ(NicknameColor(4), theme::Paper);
    // The neighbours depend on who asks, so the request has to carry the player's id.
    EXPECT_EQ(FormField(game.Network().Requests("leaderboard.php").back(), "user_id"), me);
}

TEST_F(Leaderboard, ShowsNicknamesAsPlainTextThatStaysInItsCard) {
    const std::string markup = "<color=#FF0000>Red</color>";
    const std::string longest(20, 'W');  // the most the server takes
    game.Network().Reply("leaderboard.php", "{\"top\":[" + Entry(1, "a", markup, 5) + "," + Entry(2, "b", longest, 4) +
                                                "],\"aroundPlayer\":[]}");
    Open();

    EXPECT_THAT(Rows(), ElementsAre("1 " + markup + " 5", "2 " + longest + " 4")) << "no separator";
    // With rich text on, the tags would vanish from the card and the nickname would pick its own
    // colour.
    EXPECT_FALSE(Card(0).FindDescendant("nickname")->Get<Label>()->format.richText);
    EXPECT_THAT(game.LayoutProblems(), IsEmpty());

    // Another server may send more: the label cuts it rather than push the experience out.
    game.Network().Reply("leaderboard.php", "{\"top\":[" + Entry(1, "a", std::string(80, 'W'), 5) + "]}");
    Reopen();
    // The cut nickname is the single problem reported; experience pushed out of the card would add
    // another.
    EXPECT_THAT(game.LayoutProblems(), ElementsAre(testing::HasSubstr("nickname cuts")));
}

TEST_F(Leaderboard, KeepsTheListWhenARequestFailsAndAsksAgainAtEveryOpening) {
    game.Network().Reply("leaderboard.php", "{\"top\":[" + Entry(1, "a", "Ace", 5) + "]}");
    Open();
    // First a failed request, then a reply that is not JSON: neither may clear the row from the
    // first opening.
    game.Network().Fail("leaderboard.php");
    Reopen();
    game.Network().Reply("leaderboard.php", "not json");
    Reopen();

    EXPECT_THAT(Rows(), ElementsAre("1 Ace 5"));
    // One request for each of the three openings, so a failure does not stop the window from
    // asking again.
    EXPECT_EQ(game.Network().Count("leaderboard.php"), 3);
    EXPECT_THAT(game.log.Errors(), testing::Contains(testing::HasSubstr("Error fetching leaderboard data")));
}

TEST_F(Leaderboard, SaysWhyWhileNobodyIsRanked) {
    // Two empty lists are a valid reply, and they bring up the note in place of rows.
    game.Network().Reply("leaderboard.php", R"({"top":[],"aroundPlayer":[]})");
    Open();
    EXPECT_TRUE(game.IsShown("Leaderboard/EmptyNote"));
}

TEST_F(Leaderboard, ShowsThePlayersPlaceOrThatItIsNotFound) {
    const struct {
        const char* reply;
        const char* shown;
    } cases[] = {{R"({"position":42})", "№ 42"},
                 {R"({"position":0})", "Не найден"},
                 {R"({"position":-3})", "Не найден"},
                 {"{}", "Не найден"}};
    for (const auto& c : cases) {
        game.Network().Reply("leaderboard_pos.php", c.reply);
        Open();
        EXPECT_EQ(game.TextOf("Leaderboard/PlayerPosition"), c.shown) << c.reply;
        // Closed so that the next opening asks again and gets the next reply.
        game.Tap("Leaderboard/Close");
    }
    // The last case left the not-found text on the label, and a failed request has to leave it
    // there.
    game.Network().Fail("leaderboard_pos.php");
    Open();
    EXPECT_EQ(game.TextOf("Leaderboard/PlayerPosition"), "Не найден") << "a failure keeps the text";
}

}  // namespace
