/*
 * Runs PlayerManager on a small hand-made canvas against the test server and watches the nickname
 * prompt, level, avatar and currency events. Open wires the widgets, hides the prompt and steps
 * the game, so a prompt that is visible afterwards was opened by the component. The nickname comes
 * from the preferences if stored there, otherwise from the server, and the player is asked when
 * neither has one. The last test covers FlatReply, which reads JSON replies.
 */
#include "player/player_manager.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "player/flat_reply.h"
#include "player/inventory_manager.h"
#include "player/preference_keys.h"
#include "support/test_game.h"

using namespace engine;

namespace {

// The component with the least widgets it can work with.
class Profile : public testing::Test {
protected:
    // The component is added before its fields are filled, so they must all be set before the
    // first Step runs it. Calling this again after a restart builds a new canvas and component.
    void Open(const ReturningPlayer& save = {.settledIn = false}) {
        game.OpenManagersOnly(save);
        SceneObject& canvas = AddCanvas(game.Scene(), "Canvas").Object();
        SceneObject& prompt = AddWidget(canvas, "Prompt").Object();
        player = canvas.Add<PlayerManager>();
        player->setNicknameWindow = prompt;
        player->nicknameInputField = AddField(prompt);
        player->submitNicknameButton = AddWidget(prompt, "Submit").Object().Add<Button>();
        // Gives the button an area for the tap to hit.
        WidgetOf(*player->submitNicknameButton).size = Vec2(100);
        player->errorText = AddWidget(prompt, "Error").Object().Add<Label>();
        player->nicknameHangarText = AddWidget(canvas, "Nickname").Object().Add<Label>();
        player->profileLevelText = AddWidget(canvas, "Level").Object().Add<Label>();
        player->selectedAvatarImageHangar = AddWidget(canvas, "Avatar").Object().Add<Image>();
        player->gameObjectsToHide = {AddWidget(canvas, "Channel").Object()};
        prompt.SetActive(false);
        game.Step(3);
    }

    static TextField& AddField(SceneObject& parent) {
        SceneObject& object = AddWidget(parent, "Field").Object();
        auto& field = object.Add<TextField>();
        field.label = AddWidget(object, "Text").Object().Add<Label>();
        field.caret = AddWidget(field.label->Object(), "Caret");
        field.placeholder = object.AddChild("Placeholder");
        field.focusMark = object.AddChild("Focus");
        return field;
    }

    // Replaces the field's text, taps, and leaves two steps for the server's reply.
    void Submit(const std::string& nickname) {
        player->nicknameInputField->SetText(nickname);
        game.Tap("Submit");
        game.Step(2);
    }

    TestGame game;
    Ref<PlayerManager> player;
};

// CalculatePlayerLevel does more than return a level: it also updates the highest car tier and the
// level text, so it must be called before those are checked.
TEST_F(Profile, TheLevelFollowsExperienceAndGatesCarTiers) {
    const struct {
        int experience;
        int level;
        int maxTier;
    } cases[] = {{0, 1, 1},     {749, 1, 1},    {750, 2, 2},    {2249, 4, 2},         {2250, 5, 3},
                 {9000, 13, 4}, {55199, 19, 4}, {55200, 20, 5}, {12'830'000, 100, 5}, {-1, 1, 5}};
    Open({.items = {{"FreeEXP", 37770}}});
    // Still 1 with 37770 experience, because the tier is worked out along with the level, which
    // the next line asks for first.
    EXPECT_EQ(player->GetMaxCarLevelForPlayer(), 1);
    EXPECT_EQ(player->GetPlayerLevel(), 19);
    // The order matters for the last case: -1 gives level 1 but leaves the tier at 5, as the case
    // before it set it. Tiers open at levels 2, 5, 13 and 20, so 2249 experience (level 4) still
    // means tier 2 and 2250 means tier 3.
    for (const auto& c : cases) {
        EXPECT_EQ(player->CalculatePlayerLevel(c.experience), c.level) << c.experience;
        EXPECT_EQ(player->GetMaxCarLevelForPlayer(), c.maxTier) << c.experience;
        EXPECT_THAT(game.TextOf("Level"), testing::StartsWith(fmt::format("{} ", c.level)));
    }
    // Tier 6 has no threshold and falls back to level 1.
    for (const auto& [tier, level] : {std::pair{1, 1}, {2, 2}, {3, 5}, {4, 13}, {5, 20}, {6, 1}})
        EXPECT_EQ(player->GetRequiredPlayerLevelForCar(tier), level) << tier;
}

TEST_F(Profile, ThePromptStaysUntilTheServerTakesANickname) {
    Open();
    player->ShowNicknameInput();  // a second opening must not double the click
    Submit("");
    EXPECT_EQ(game.TextOf("Error"), "Enter a nickname.");
    // An empty nickname is refused without asking the server.
    EXPECT_EQ(game.Network().Count("action=set"), 0);

    Submit(std::string(30, 'x'));
    EXPECT_THAT(game.TextOf("Error"), testing::HasSubstr("at most"));
    game.Network().Fail("action=set");
    Submit("Ёжик");
    EXPECT_EQ(game.TextOf("Error"), "Ошибка подключения к серверу!");
    EXPECT_FALSE(game.Prefs().HasKey(prefs::Nickname));

    // Lifts the failure set up above but keeps the request count: the final 3 is the long name,
    // the failed attempt and the accepted one.
    game.Network().Forget();
    Submit(" Ёжик");
    EXPECT_FALSE(game.IsShown("Prompt"));
    EXPECT_EQ(game.TextOf("Nickname"), " Ёжик");
    EXPECT_EQ(game.Network().Count("action=set"), 3);

    game.Restart();
    // With the local copy gone, the nickname has to come from the server, and its leading space
    // must survive the trip.
    game.Prefs().DeleteKey(prefs::Nickname);
    Open();
    EXPECT_FALSE(game.IsShown("Prompt"));
    EXPECT_EQ(game.Prefs().GetString(prefs::Nickname), " Ёжик");
}

TEST_F(Profile, AStoredNicknameIsShownWithoutAsking) {
    Open({.settledIn = true});
    EXPECT_EQ(game.TextOf("Nickname"), "Tester");
    EXPECT_EQ(game.Network().Count("nickname.php"), 0);
    EXPECT_TRUE(game.Service<Device>().KeepsScreenAwake());
}

TEST_F(Profile, AFailedOrGarbledLookUpOpensNoPrompt) {
    // A 200 with an unreadable body is treated like a 500: one error and no prompt, since neither
    // says that the player has no nickname.
    for (const int status : {200, 500}) {
        game.RestartWithoutQuitting();
        game.log.Clear();
        game.Network().Reply("nickname.php", "<html>", status);
        Open();
        EXPECT_FALSE(game.IsShown("Prompt")) << status;
        EXPECT_EQ(game.log.Errors().size(), 1u) << status;
    }
}

TEST_F(Profile, AnAvatarThatIsGoneGivesWayToTheFirst) {
    game.Prefs().SetString(prefs::SelectedAvatar, "avatar_3");
    Open();
    EXPECT_EQ(player->selectedAvatarImageHangar->picture, "images/avatars/avatar_3.svg");
    game.Prefs().SetString(prefs::SelectedAvatar, "retired");
    player->LoadSelectedAvatar();
    EXPECT_EQ(player->selectedAvatarImageHangar->picture, "images/avatars/avatar_1.svg");
}

TEST_F(Profile, SomeObjectsAreForRussianSpeakersOnly) {
    Open();
    EXPECT_FALSE(game.IsShown("Channel"));
    // The new language is picked up by the restart, after which the canvas is built again.
    game.setup.language = "ru";
    game.Restart();
    Open();
    EXPECT_TRUE(game.IsShown("Channel"));
}

TEST_F(Profile, AdsCurrencyIsAddedAndThenAnnouncedByTheProfile) {
    Open({.items = {{"Gold", 5}}});
    std::string events;
    // Declared after the string, so it is destroyed first, before the text its handlers write to.
    const Tracked listener;
    InventoryManager::OnCurrencyChanged.Subscribe(&listener, [&] { events += "store "; });
    PlayerManager::OnCurrencyChanged.Subscribe(&listener, [&] { events += "profile "; });
    player->AddCurrencyFromAds("Gold", 50);
    EXPECT_EQ(events, "store profile ");
    EXPECT_EQ(game.Inventory().GetCurrencyAmount("Gold"), 55);
}

TEST(FlatReply, LeavesMissingAndMistypedFieldsAtTheirDefaults) {
    // Keys are case-sensitive, the text "3" is not turned into a number, and the null in the list
    // is skipped, which leaves one entry.
    const auto reply = FlatReply::Parse(R"({"Status": "x", "amount": "3", "prize": 1, "top": [{"exp": 7}, null]})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Text("status") + reply->Text("prize"), "");
    EXPECT_EQ(reply->Int("amount"), 0);
    EXPECT_TRUE(reply->List("aroundPlayer").empty());
    ASSERT_EQ(reply->List("top").size(), 1u);
    EXPECT_EQ(reply->List("top")[0].Int("exp"), 7);
    // Parsing yields nothing unless the body is a complete JSON object.
    for (const char* body : {"", "null", "[]", "{"}) EXPECT_FALSE(FlatReply::Parse(body)) << body;
}

}  // namespace
