/*
 * Takes one player through the agreement, a free offer, the leaderboard and the settings, then
 * restarts and checks what was kept. The leaderboard part talks to the server twice over: the
 * player's own profile is uploaded by the game, while a rival's is posted directly through
 * ServerClient. Both must have arrived before the board is opened. Volume and switches are set
 * before the restart and compared after it.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "garage/music/music_player.h"
#include "player/preference_keys.h"
#include "player/server_client.h"
#include "scenes/theme/style.h"
#include "support/test_game.h"

using namespace engine;
using testing::Contains;

namespace {

// An empty component that gives a coroutine an owner in the scene, since StartTask is called on a
// component.
class Errand final : public Component {};

// The path and form are taken by value, so the coroutine holds its own copies while it is
// suspended. The server and the done flag are borrowed and must outlive the request, which is why
// the caller steps the game until the flag is set.
Task<> Send(const ServerClient& server, std::string path, HttpForm form, bool* done) {
    const HttpResponse response = co_await server.Post(path, form);
    EXPECT_TRUE(response.success) << path << ": " << response.error;
    *done = true;
}

// Someone else, who plays on another device against the same server.
void AddRival(TestGame& game, const std::string& nickname, int experience) {
    const ServerClient& server = game.Service<ServerClient>();
    const std::vector<std::pair<std::string, HttpForm>> requests = {
        {endpoints::UserData,
         {{"action", "update_user_data"},
          {"user_id", "rival-device"},
          {"inventory", "{}"},
          {"cars", "{}"},
          {"promo_codes", "[]"},
          {"lottery_states", "{}"},
          {"gold", "0"},
          {"credits", "0"},
          {"exp", std::to_string(experience)}}},
        {endpoints::Nickname, {{"action", "set"}, {"user_id", "rival-device"}, {"nickname", nickname}}}};
    auto& errand = game.Scene().AddChild("Errand").Add<Errand>();
    // One request at a time, so the rival's profile is on the server before the nickname is set
    // for it.
    for (const auto& [path, form] : requests) {
        bool done = false;
        errand.StartTask(Send(server, path, form, &done));
        ASSERT_TRUE(game.StepUntil([&] { return done; }, 5));
    }
}

// The card must have a descendant of that name with a Label, as neither result is checked.
std::string CardText(const SceneObject& card, std::string_view part) {
    return card.FindDescendant(part)->Get<Label>()->text;
}

// Goes through the current instance at every call, so checks made after a restart do not use a
// reference taken before it.
const AudioSource& Music() {
    return MusicPlayer::instance->Source();
}

TEST(SocialJourney, AgreementOfferLeaderboardMusicAndRegion) {
    TestGame game;
    // A nickname and today's prize date are stored beforehand, because a player who is not settled
    // in would otherwise meet those windows on the way.
    game.Prefs().SetString(prefs::Nickname, "Tester");
    game.Prefs().SetString(prefs::LastDailyPrizeDate, FormatIsoDate(game.ServerTime()));
    game.OpenGarage({.items = {{items::FreeEXP, 5000}}, .settledIn = false});

    // The agreement comes first and goes for good.
    ASSERT_TRUE(game.IsShown("Agreement"));
    game.Tap("Agreement/Accept");
    EXPECT_FALSE(game.IsShown("Agreement"));
    EXPECT_THAT(game.AnalyticsEvents(), Contains("UI:AgreementAccepted"));

    // A free offer, which also sends the profile to the server.
    game.Tap("OffersButton");
    game.Tap("Offers/OfferCard");
    game.Tap("Offer/Take");
    game.Tap("OfferTaken/Claim");
    game.Tap("Offers/Close");
    EXPECT_EQ(game.Inventory().GetCurrencyAmount(items::Credits), 5000);
    // Gives the upload time to arrive; the board is ranked by the server and needs the player's
    // 5000 experience there.
    game.Advance(4);

    // Two players ranked by the real server, the player highlighted.
    AddRival(game, "Rival", 90'000);
    game.Tap("LeaderboardButton");
    // The cards come with the server's reply, so the test waits for both before it takes them by
    // index.
    ASSERT_TRUE(game.StepUntil([&] { return game.GetWidget("Leaderboard/Content").Object().Children().size() == 2; }));
    const auto& cards = game.GetWidget("Leaderboard/Content").Object().Children();
    EXPECT_EQ(CardText(*cards[0], "nickname"), "Rival");
    EXPECT_EQ(CardText(*cards[0], "exp"), "90,000");
    EXPECT_EQ(CardText(*cards[1], "exp"), "5,000");
    EXPECT_EQ(cards[1]->Get<Image>()->color, theme::Featured.color);
    EXPECT_NE(cards[0]->Get<Image>()->color, theme::Featured.color);
    EXPECT_EQ(game.TextOf("Leaderboard/PlayerPosition"), "№ 2");
    game.Tap("Leaderboard/Close");

    // Music: quieter in the garage, none in the races, kept across a restart.
    game.Tap("SettingsButton");
    game.Tap("Settings/RaceMusic/Switch");
    const Widget& handle = game.GetWidget("Settings/GarageMusic/Volume/Handle");
    // Drops the handle at 0.4 of the track. The check below asks for less than 0.6, and the value
    // actually read is the one compared after the restart.
    game.Drag(game.Reach(handle), game.GetWidget("Settings/GarageMusic/Volume/Track").ScreenRect().At({0.4f, 0.5f}));
    const float garageVolume = game.GetWidget("Settings/GarageMusic/Volume").Object().Get<Slider>()->Value();
    EXPECT_LT(garageVolume, 0.6f);

    // The region, chosen until the server says otherwise at the next start.
    game.Tap("RegionButton");
    game.Tap("Region/Russia");
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Russia");

    game.Restart();
    game.Step();
    EXPECT_EQ(game.World().Scenes().ActiveName(), scene_names::Startup);
    EXPECT_FALSE(Music().IsPlaying()) << "no music outside the garage now";
    ASSERT_TRUE(game.ReachScene(scene_names::Garage));
    EXPECT_EQ(game.Prefs().GetString(prefs::PlayerRegion), "Other");
    EXPECT_FALSE(game.IsShown("Agreement"));
    // The music is given a moment in the garage before it has to be playing at the chosen volume.
    game.Advance(1.5f);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_NEAR(Music().volume, garageVolume, 0.001f);

    game.Tap("SettingsButton");
    EXPECT_FALSE(game.GetWidget("Settings/RaceMusic/Switch").Object().Get<Toggle>()->IsOn());
    EXPECT_NEAR(game.GetWidget("Settings/GarageMusic/Volume").Object().Get<Slider>()->Value(), garageVolume, 0.001f);
}

}  // namespace
