/*
 * Follows a promo code from the typed text through the request to the prize, the status line and
 * the stored list of used codes. Each fixture test starts with 5 gold, so a prize of 100 shows as
 * 105 and a refusal leaves 5. Where a test needs a certain outcome, it makes the network reply,
 * fail or hold the request; otherwise the local server answers. Redeem types and sends a code, and
 * the tests then read the status, the inventory and the preferences.
 */
#include <gmock/gmock.h>

#include "engine/text/culture.h"
#include "garage/rewards/promo_code_redeemer.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The window of the real garage, redeeming at the real local server.
class PromoCodes : public testing::Test {
protected:
    void Open() {
        game.OpenGarage({.items = {{items::Gold, 5}}});
        game.Tap("PromoCodeButton");
    }

    // Empties the field first so that the text of an earlier attempt is not part of this one. The
    // two steps let an answer come through; if the request is held, this returns with it still
    // pending.
    void Redeem(const std::string& typed) {
        game.GetWidget("PromoCodeInput").Object().Get<TextField>()->SetText("");
        game.Type("PromoCodeInput", typed);
        game.Tap("Redeem");
        game.Step(2);
    }

    std::string Status() { return game.TextOf("PromoCodeStatus"); }
    int Gold() { return game.Inventory().GetCurrencyAmount(items::Gold); }
    // The fallback tells a list that was never written from one that was written empty.
    std::string UsedCodes() { return game.Prefs().GetString(prefs::UsedPromoCodes, "absent"); }

    TestGame game;
};

TEST(PromoCode, IsUpperCaseWithNoBlankAnywhere) {
    const Culture culture("ru-RU");
    EXPECT_EQ(PromoCodeRedeemer::Normalize("  hole shot\t\n", culture), "HOLESHOT");
    // The no-break space counts as a blank too, and upper-casing must handle Cyrillic letters, not
    // just ASCII.
    EXPECT_EQ(PromoCodeRedeemer::Normalize("\u00a0ёлка 2030 ", culture), "ЁЛКА2030");
    EXPECT_EQ(PromoCodeRedeemer::Normalize(" \t ", culture), "");
}

TEST_F(PromoCodes, ACodeIsGrantedOnceAndRememberedInItsNormalForm) {
    Open();
    Redeem(" hole Shot ");
    EXPECT_EQ(game.Network().Count("promoCode=HOLESHOT"), 1);
    const HttpForm sent = {{"promoCode", "HOLESHOT"}};  // and no user id
    // The whole form is compared, so an extra field would fail here as surely as a wrong code.
    EXPECT_EQ(game.Network().Requests("reedem.php").back().form, sent);
    EXPECT_EQ(Gold(), 105);
    EXPECT_EQ(game.TextOf("PromoReward/ItemName"), "Gold");
    EXPECT_EQ(game.TextOf("PromoReward/ItemAmount"), "100");
    EXPECT_EQ(UsedCodes(), R"(["HOLESHOT"])");

    game.Tap("PromoReward/Claim");
    EXPECT_FALSE(game.IsShown("PromoReward"));
    // The spelling differs from the first attempt but has the same normal form. It is refused
    // before anything is sent, so the request count stays at 1.
    Redeem("HoleShot");
    EXPECT_EQ(Status(), "Вы уже использовали этот промо код.");
    EXPECT_EQ(game.Network().Count("reedem.php"), 1);
    EXPECT_EQ(Gold(), 105);

    Redeem("greenlight");
    // New codes are appended, so the list keeps the order in which they were redeemed.
    EXPECT_EQ(UsedCodes(), R"(["HOLESHOT","GREENLIGHT"])");
    EXPECT_EQ(game.Inventory().GetItemQuantity("RacerContainer"), 1);

    game.Tap("PromoReward/Claim");
    game.Network().Reply("reedem.php", R"({"status":"success","prize":"Gold","message":"","amount":0})");
    Redeem("NOTHING");
    EXPECT_EQ(Gold(), 105);
    EXPECT_EQ(UsedCodes(), R"(["HOLESHOT","GREENLIGHT","NOTHING"])") << "a prize of none is still a prize";
    ASSERT_TRUE(game.IsShown("PromoReward"));
    EXPECT_EQ(game.TextOf("PromoReward/ItemAmount"), "0");
}

TEST_F(PromoCodes, AFailureLeavesTheComponentIdleWithAStatusAndGrantsNothing) {
    // Each row is one way to fail. A null body means no reply at all, which differs from the empty
    // body in the second row. JSON null parses, yet is reported like broken text. An unknown prize
    // and a negative amount give the same status, but the negative amount is also logged.
    const struct {
        const char* name;
        const char* body;  // none: the transport fails
        const char* status;
        const char* error;  // how the one error line starts; none: nothing is logged as an error
    } cases[] = {
        {"transport", nullptr, "Error connecting to server.", nullptr},
        {"empty body", "", "Invalid server response.", "JSON parse error: "},
        {"null", "null", "Invalid server response.", "JSON parse error: "},
        {"page", "<html>busy</html>", "Invalid server response.", "JSON parse error: "},
        {"empty object", "{}", "The server did not accept the code.", nullptr},
        {"unknown prize", R"({"status":"success","prize":"Spaceship","amount":1})", "Item not found.", nullptr},
        {"prize that takes away", R"({"status":"success","prize":"Gold","amount":-100})", "Item not found.",
         "The server offered -100 "},
        {"markup", R"({"status":"expired","message":"<color=#ff0000>Gone</color> & done"})",
         "<color=#ff0000>Gone</color> & done", nullptr},
    };
    Open();
    for (const auto& c : cases) {
        // Errors are counted for each case, so those of the case before must be gone.
        game.log.Clear();
        if (c.body)
            game.Network().Reply("reedem.php", c.body);
        else
            game.Network().Fail("reedem.php");
        // The same code serves all cases. That works only because a failure does not enter it in
        // the used list; otherwise the second case would be refused locally.
        Redeem("SPRING");
        EXPECT_EQ(Status(), c.status) << c.name;
        // A button that can be pressed again is the sign that the redeemer is idle, whichever way
        // the request failed.
        EXPECT_TRUE(game.GetWidget("Redeem").Object().Get<Button>()->interactable) << c.name;
        EXPECT_FALSE(game.IsShown("PromoReward")) << c.name;
        const std::vector<std::string> errors = game.log.Errors();
        if (!c.error) {
            EXPECT_THAT(errors, IsEmpty()) << c.name;
        } else {
            // The next line reads the first error, so the test has to stop here if there is none.
            ASSERT_EQ(errors.size(), 1u) << c.name;
            EXPECT_THAT(errors[0], testing::StartsWith(c.error)) << c.name;
            EXPECT_GT(errors[0].size(), std::string_view(c.error).size()) << c.name << ": the reader says why";
        }
    }
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(UsedCodes(), "absent");
}

TEST_F(PromoCodes, LocalRefusalsSendNothing) {
    Open();
    Redeem("   ");
    EXPECT_EQ(Status(), "Введите промо код!");

    // Valid JSON is not enough: the list must be an array of strings, so an object and an array of
    // numbers are refused as well. Without a readable list there is no telling whether the code
    // was used, so nothing is sent.
    for (const char* unreadable : {"{\"a\":1}", "[1,2]", "not json"}) {
        game.Prefs().SetString(prefs::UsedPromoCodes, unreadable);
        Redeem("HOLESHOT");
        EXPECT_EQ(Status(), "Your list of used codes is damaged. Restart the game to fetch it again.") << unreadable;
    }
    EXPECT_EQ(game.Network().Count("reedem.php"), 0);

    // A stored null is not damage. It counts as an empty list, and the redeemed code becomes its
    // first entry.
    game.Prefs().SetString(prefs::UsedPromoCodes, "null");
    Redeem("HOLESHOT");
    EXPECT_EQ(UsedCodes(), R"(["HOLESHOT"])");
}

TEST_F(PromoCodes, OneRequestAtATimeAndAnEarlierRefusalStaysInView) {
    Open();
    Redeem("NOSUCH");
    EXPECT_EQ(Status(), "There is no such promo code.");

    // The held request stays open until Reply below, which gives the second click time to do harm.
    game.Network().Hold("reedem.php");
    game.GetWidget("PromoCodeInput").Object().Get<TextField>()->SetText("HOLESHOT");
    auto& redeemer = *game.Scene().GetInChildren<PromoCodeRedeemer>(Search::IncludeInactive);
    // Calling the handler directly goes past the button, which may already be disabled. The second
    // call must therefore be stopped by the redeemer itself.
    redeemer.OnRedeemButtonClicked();
    redeemer.OnRedeemButtonClicked();
    game.Step(3);
    EXPECT_FALSE(game.GetWidget("Redeem").Object().Get<Button>()->interactable);
    game.Network().Reply("reedem.php", R"({"status":"success","prize":"Gold","message":"","amount":100})");
    game.Step(2);
    EXPECT_EQ(game.Network().Count("promoCode=HOLESHOT"), 1);
    EXPECT_EQ(Gold(), 105);
    EXPECT_TRUE(game.IsShown("PromoReward"));
    // Success writes no status of its own, so the text of the refused NOSUCH is still there.
    EXPECT_EQ(Status(), "There is no such promo code.");
}

TEST_F(PromoCodes, ARedemptionRunsToItsEndWhenItsWindowClosesMidRequest) {
    Open();
    // Leaves the request pending behind a closed window. The steps after closing would expose a
    // redemption that ends with its window.
    const auto closeMidRequest = [&](const std::string& code) {
        game.Network().Hold("reedem.php");
        Redeem(code);
        game.Tap("PromoCodes/Close");
        game.Step(2);
        EXPECT_FALSE(game.IsShown("PromoCodes"));
    };
    // Reopens the window and checks whether the redeemer is idle, as seen by the Redeem button.
    const auto reopen = [&](const char* when, bool idle) {
        game.Tap("PromoCodeButton");
        EXPECT_TRUE(game.IsShown("PromoCodes")) << when;
        EXPECT_EQ(game.GetWidget("Redeem").Object().Get<Button>()->interactable, idle) << when;
    };

    closeMidRequest("SPRING");
    reopen("before the reply", false);
    game.Tap("PromoCodes/Close");
    // The failure arrives while the window is closed, so both its status and the freed button must
    // be found on the next opening.
    game.Network().Fail("reedem.php");
    game.Step(2);
    reopen("after a failure", true);
    EXPECT_EQ(Status(), "Error connecting to server.");

    closeMidRequest("HOLESHOT");
    game.Network().Reply("reedem.php", R"({"status":"success","prize":"Gold","message":"","amount":100})");
    game.Step(2);
    EXPECT_EQ(Gold(), 105);
    EXPECT_EQ(UsedCodes(), R"(["HOLESHOT"])");
    // The prize window appears although the window that asked for it is closed.
    EXPECT_TRUE(game.IsShown("PromoReward"));
    EXPECT_EQ(game.TextOf("PromoReward/ItemAmount"), "100");
    game.Tap("PromoReward/Claim");
    reopen("after a prize", true);

    game.Network().Forget();
    // Another code goes through as usual, so neither interrupted redemption has left the redeemer
    // busy.
    Redeem("GREENLIGHT");
    EXPECT_EQ(game.Network().Count("promoCode=GREENLIGHT"), 1);
    EXPECT_EQ(game.Inventory().GetItemQuantity("RacerContainer"), 1);
}

}  // namespace
