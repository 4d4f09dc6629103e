/*
 * Checks the music that plays across scenes: the order of tracks, the fades between garage and
 * race, the two switches and volumes in the settings, and how those are saved. The tests act
 * through the settings window and then read the player's audio source, its track index and whether
 * its loop is running. Fades take about a second, so the waits are chosen to land inside a fade or
 * after it. Where a track has to run to its end, longer frames shorten the work. ReplacePlayer
 * puts in a player with a playlist of the test's choice.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "garage/music/music_player.h"
#include "garage/music/settings_data.h"
#include "support/test_game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

// The preferences key that holds both volumes and both switches as JSON.
constexpr char Settings[] = "settings.music";

// A player of its own in place of the game's, with that playlist.
MusicPlayer& ReplacePlayer(TestGame& game, std::vector<std::string> playlist) {
    MusicPlayer::instance->Object().Destroy();
    // Lets the old player go before the new one takes its place as the instance. References to the
    // old one must not be used after this.
    game.Step();
    // Added inactive so that the playlist is in place before the player wakes up, shuffles it and
    // starts its loop.
    SceneObject& object = game.World().PersistentRoot().AddInactiveChild("OtherPlayer");
    object.Add<MusicPlayer>().playlist = std::move(playlist);
    object.SetActive(true);
    game.Step();
    return *MusicPlayer::instance;
}

class Music : public testing::Test {
protected:
    // Looked up at each call, so it follows a player that ReplacePlayer has put in.
    MusicPlayer& Player() { return *MusicPlayer::instance; }
    const AudioSource& Source() { return Player().Source(); }

    void OpenSettings() {
        game.Tap("SettingsButton");
        game.Advance(0.2f);
    }

    Toggle& SwitchOf(const std::string& line) {
        return *game.GetWidget("Settings/" + line + "/Switch").Object().Get<Toggle>();
    }
    Slider& VolumeOf(const std::string& line) {
        return *game.GetWidget("Settings/" + line + "/Volume").Object().Get<Slider>();
    }

    // Drags the slider's handle to that share of its track.
    void DragVolume(const std::string& line, float share) {
        const Widget& handle = game.GetWidget("Settings/" + line + "/Volume/Handle");
        const Vec2 from = game.Reach(handle);
        // Aims at the middle of the track's height. The value that results can differ a little
        // from the share, so tests read it back from the slider.
        game.Drag(from, game.GetWidget("Settings/" + line + "/Volume/Track").ScreenRect().At({share, 0.5f}));
    }

    // A finger on the switch now, lifted by the other call in the frame that the test picks: the switch flips then.
    void PressSwitch(const std::string& line) {
        finger_ = game.Reach(game.GetWidget("Settings/" + line + "/Switch"));
        game.Send(PointerEvent{0, PointerPhase::Down, finger_});
    }
    // Lifts at the point where the finger went down, so that the pair counts as a tap on the
    // switch.
    void LiftFinger() { game.Send(PointerEvent{0, PointerPhase::Up, finger_}); }

    // What is left of the track being played, in seconds.
    float Remaining() { return Source().clip.Duration() - Source().PlaybackTime(); }
    // Plays on, quickly and then frame by frame, until that much of the track is left.
    void RunTrackUntil(float remaining) {
        game.frameTime = 0.2f;  // the longest frame the clock takes
        // Stops about two seconds early, since a frame of 0.2 s could overshoot the wanted moment.
        ASSERT_TRUE(game.StepUntil([&] { return Remaining() < remaining + 2; }, Source().clip.Duration()));
        // The short frames stay in force after the return, so that the caller can pick single
        // frames.
        game.frameTime = 1.0f / 60;
        ASSERT_TRUE(game.StepUntil([&] { return Remaining() <= remaining; }, 3));
    }

    TestGame game;

private:
    Vec2 finger_;
};

TEST_F(Music, StartsInTheGarageAtFullVolumeAndPlaysTheListTrackAfterTrack) {
    game.OpenGarage();
    EXPECT_EQ(Player().volumeInGarage, 1.0f);
    EXPECT_EQ(Player().volumeInOtherScenes, 0.5f);
    // Longer than the fade-in, so the volume has reached its full value.
    game.Advance(1.5f);
    ASSERT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().volume, 1.0f);

    EXPECT_EQ(Source().clip.Key(), Player().playlist[0]) << "the first track is the shuffled list's first";
    game.frameTime = 0.1f;
    // The track is already 1.5 s in, so its full length is enough time to reach the next one.
    ASSERT_TRUE(game.StepUntil([&] { return Player().CurrentTrackIndex() == 1; }, Source().clip.Duration()));
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Player().CurrentTrackIndex(), 1);
    EXPECT_EQ(Source().clip.Key(), Player().playlist[1]);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Music, CrossFadesIntoTheRaceWithoutRestartingTheTrack) {
    game.OpenGarage();
    game.Advance(3);
    const std::string track = Source().clip.Key();
    const float position = Source().PlaybackTime();

    game.Tap("RaceButton");
    ASSERT_TRUE(game.ReachScene(scene_names::Race));
    EXPECT_EQ(Source().clip.Key(), track);
    // A restarted track would stand near 0, before the position noted in the garage.
    EXPECT_GT(Source().PlaybackTime(), position);
    game.Advance(1);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().volume, 0.5f);
}

TEST_F(Music, PlaysFromTheStartUpIntoTheFirstRaceWithoutRestarting) {
    // The garage is not opened here: this game goes from the start-up scene straight to its first
    // race.
    game.Step();
    ASSERT_EQ(game.World().Scenes().ActiveName(), scene_names::Startup);
    game.Advance(0.2f);
    ASSERT_TRUE(Source().IsPlaying());
    const std::string track = Source().clip.Key();
    const float position = Source().PlaybackTime();

    ASSERT_TRUE(game.ReachScene(scene_names::Race));
    EXPECT_EQ(Source().clip.Key(), track);
    EXPECT_GT(Source().PlaybackTime(), position);
    EXPECT_FLOAT_EQ(Source().volume, 0.5f);
}

TEST_F(Music, SwitchingTheGarageOffFadesAndPausesAndOnResumesWhereItWas) {
    game.OpenGarage();
    game.Advance(3);
    OpenSettings();

    game.Tap("Settings/GarageMusic/Switch");
    game.Advance(0.5f);
    EXPECT_TRUE(Source().IsPlaying());
    // Half of a one-second fade from 1 gives about 0.5, and the track is still heard.
    EXPECT_NEAR(Source().volume, 0.5f, 0.05f);
    game.Advance(0.6f);
    EXPECT_FALSE(Source().IsPlaying());
    const float kept = Source().PlaybackTime();
    game.Advance(5);
    // With the garage music paused the loop ends as well, so switching on has to start it again
    // without choosing a new track.
    EXPECT_FALSE(Player().IsLoopRunning());

    game.Tap("Settings/GarageMusic/Switch");
    game.Advance(0.1f);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_NEAR(Source().PlaybackTime(), kept, 0.2f);
    // A tenth of a second into the fade-in. It begins from silence, unlike a switch-on during the
    // fade-out.
    EXPECT_LT(Source().volume, 0.2f);
    game.Advance(1);
    EXPECT_EQ(Source().volume, 1.0f);
    EXPECT_TRUE(Player().IsLoopRunning());
}

TEST_F(Music, SwitchingTheGarageBackOnWithinItsFadeOutKeepsPlayingAtFullVolume) {
    game.OpenGarage();
    game.Advance(3);
    OpenSettings();
    const float length = Source().clip.Duration();

    game.Tap("Settings/GarageMusic/Switch");
    game.Advance(0.5f);
    ASSERT_LT(Source().volume, 0.6f);
    game.Tap("Settings/GarageMusic/Switch");
    ASSERT_TRUE(SwitchOf("GarageMusic").IsOn());
    // Full volume at once, with no new fade-in.
    EXPECT_EQ(Source().volume, 1.0f);
    const float position = Source().PlaybackTime();
    // Longer than the rest of the fade-out, which would pause the track here if it were still
    // running.
    game.Advance(2);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().volume, 1.0f);
    EXPECT_NEAR(Source().PlaybackTime(), position + 2, 0.1f) << "the track plays on without a break";

    // The loop must have survived the two taps too, or no second track would follow.
    game.frameTime = 0.1f;
    EXPECT_TRUE(game.StepUntil([&] { return Player().CurrentTrackIndex() == 1; }, length)) << "the next track follows";
    EXPECT_TRUE(Source().IsPlaying());
}

// In an order where the shuffle has moved the first track, so that a track picked by its place before the shuffle would
// be heard, and a loop started again that picked the track anew would change it.
TEST_F(Music, SwitchedOffAndOnHoweverOftenItResumesTheTrackItPausedWhereItPaused) {
    game.OpenGarage();
    const std::vector<std::string> order = {"music/night_shift.ogg", "music/pit_lane.ogg", "music/dust_devil.ogg"};
    // Each new player shuffles its list again, and three tracks have six orders, so 500 tries are
    // ample. The list handed in starts with pit_lane, which stands second in the wanted order.
    for (int tries = 0; tries < 500 && Player().playlist != order; ++tries) {
        ReplacePlayer(game, {"music/pit_lane.ogg", "music/dust_devil.ogg", "music/night_shift.ogg"});
    }
    ASSERT_EQ(Player().playlist, order);
    game.Advance(3);
    OpenSettings();
    ASSERT_TRUE(Source().IsPlaying());
    const std::string heard = Source().clip.Key();
    EXPECT_EQ(heard, order[0]);

    // Off, and on again within the fade-out: it plays on.
    game.Tap("Settings/GarageMusic/Switch");
    // Half of the fade-out, so the track has not paused yet.
    game.Advance(0.5f);
    game.Tap("Settings/GarageMusic/Switch");
    game.Advance(1);
    ASSERT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().clip.Key(), heard);

    // Then twice off for longer than the fade, and on.
    for (int pause = 1; pause <= 2; ++pause) {
        SCOPED_TRACE(pause);
        game.Tap("Settings/GarageMusic/Switch");
        game.Advance(2);
        ASSERT_FALSE(Source().IsPlaying());
        // Noted while paused; half a second after switching on, the track should stand at kept +
        // 0.5.
        const float kept = Source().PlaybackTime();
        game.Tap("Settings/GarageMusic/Switch");
        game.Advance(0.5f);
        ASSERT_TRUE(Source().IsPlaying());
        EXPECT_EQ(Source().clip.Key(), heard) << "it resumes the track it paused";
        EXPECT_NEAR(Source().PlaybackTime(), kept + 0.5f, 0.1f) << "where it paused";
        // Lets the fade-in finish before the next round switches off.
        game.Advance(1);
    }
    EXPECT_EQ(Player().CurrentTrackIndex(), 0);
}

// The garage music is switched off half a second before the end of the track, so that the track ends under the fade,
// and on again around that end.
TEST_F(Music, SwitchedOnAsTheTrackEndsUnderItsFadeOutTheNextTrackFollows) {
    struct Case {
        const char* when;
        std::function<bool()> liftNow;
    };
    // Counts silent frames in a row for the last case. It lives outside the list because the
    // lambda needs it from one frame to the next.
    int silentFrames = 0;
    const std::vector<Case> cases = {
        {"two frames before the end", [&] { return Source().IsPlaying() && Remaining() <= 1.5f / 60; }},
        {"in the frame it ends", [&] { return Source().IsPlaying() && Remaining() <= 0; }},
        {"in the frame after it ended", [&] { return !Source().IsPlaying(); }},
        {"after the fade-out that the end cut short",
         [&] {
             silentFrames = Source().IsPlaying() ? 0 : silentFrames + 1;
             return silentFrames > 90;  // 1.5 s, longer than what was left of the fade
         }},
    };
    game.OpenGarage();
    OpenSettings();
    for (const Case& moment : cases) {
        SCOPED_TRACE(moment.when);
        // The cases share one game, so each starts from the track the last one led to; the
        // remainder wraps from the last track to the first.
        const int next = (Player().CurrentTrackIndex() + 1) % static_cast<int>(Player().playlist.size());
        RunTrackUntil(0.5f);
        // Half a second is left and the fade takes a whole one, so the track ends under it.
        game.Tap("Settings/GarageMusic/Switch");
        // The finger goes down early, so that lifting it is all that remains for the chosen frame.
        PressSwitch("GarageMusic");
        ASSERT_TRUE(game.StepUntil(moment.liftNow, 3));
        LiftFinger();
        ASSERT_TRUE(SwitchOf("GarageMusic").IsOn());

        game.Advance(1);
        ASSERT_TRUE(Source().IsPlaying());
        EXPECT_EQ(Player().CurrentTrackIndex(), next);
        EXPECT_EQ(Source().clip.Key(), Player().playlist[next]) << "not the track that ended, once more";
        // One second after the switch, so a track begun at its start cannot be past 1.5 s.
        EXPECT_LT(Source().PlaybackTime(), 1.5f) << "from its beginning";
    }
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Music, WithBothSwitchesOffTheLoopHoldsItsTrackUntilOneIsOn) {
    // Stored before the garage opens, so that the player starts with both switches off.
    game.Prefs().SetString(Settings,
                           R"({"garageVolume":0.8,"raceVolume":0.4,"isGarageMusicOn":false,"isRaceMusicOn":false})");
    game.OpenGarage();
    game.frameTime = 0.2f;
    game.Advance(150);  // longer than any track
    EXPECT_FALSE(Source().IsPlaying());
    // The loop runs but waits: 150 seconds of silence must not use up the track.
    EXPECT_EQ(Player().CurrentTrackIndex(), 0);
    EXPECT_TRUE(Player().IsLoopRunning());

    game.frameTime = 1.0f / 60;
    OpenSettings();
    EXPECT_FALSE(SwitchOf("GarageMusic").IsOn());
    EXPECT_EQ(Player().volumeInGarage, 0) << "a switch that is off gives the player no volume";
    game.Tap("Settings/GarageMusic/Switch");
    game.Advance(1.2f);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_FLOAT_EQ(Source().volume, 0.8f) << "switching on brings back the saved volume";
    // The switch changes its own field alone; the saved volumes are untouched by being off.
    EXPECT_EQ(game.Prefs().GetString(Settings),
              R"({"garageVolume":0.8,"raceVolume":0.4,"isGarageMusicOn":true,"isRaceMusicOn":false})");

    game.Tap("Settings/GarageMusic/Switch");
    // The race music goes on and off again so that the last tap is the one that leaves both off.
    // One frame later there is silence, where a fade would still be heard.
    game.Tap("Settings/RaceMusic/Switch");
    game.Tap("Settings/RaceMusic/Switch");
    game.Step();
    EXPECT_FALSE(Source().IsPlaying()) << "both off stops at once";
}

TEST_F(Music, TheVolumeSliderSetsTheSceneVolumeAtOnceAndIsSaved) {
    game.OpenGarage();
    game.Advance(1.5f);
    OpenSettings();
    EXPECT_FLOAT_EQ(VolumeOf("RaceMusic").Value(), 0.5f);

    DragVolume("GarageMusic", 0.25f);
    const float garage = VolumeOf("GarageMusic").Value();
    EXPECT_NEAR(garage, 0.25f, 0.1f);
    // Exactly equal straight after the drag: a slider sets the volume without a fade.
    EXPECT_EQ(Source().volume, garage);
    DragVolume("RaceMusic", 1.0f);
    EXPECT_EQ(Player().volumeInOtherScenes, VolumeOf("RaceMusic").Value());
    EXPECT_GT(Player().volumeInOtherScenes, 0.9f);
    EXPECT_EQ(Source().volume, garage) << "the race volume does not reach the garage";

    // The stored text is parsed and compared without a tolerance, so rounding on the way to JSON
    // would fail here.
    const auto saved = SettingsData::Parse(game.Prefs().GetString(Settings));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->garageVolume, garage) << "a volume reads back as it was set";
    EXPECT_EQ(saved->raceVolume, Player().volumeInOtherScenes);
    EXPECT_TRUE(saved->isGarageMusicOn && saved->isRaceMusicOn);
}

TEST(MusicSettings, AnUnreadableSaveKeepsTheDefaults) {
    // Text that is no object and a field of the wrong type both make Parse return nothing, rather
    // than settings read in part.
    for (const char* text : {"", "[1]", R"({"garageVolume":"loud"})"}) {
        EXPECT_FALSE(SettingsData::Parse(text)) << text;
    }
    // Missing fields are no error: they take their defaults, here 1.0 and both switches on.
    const auto partial = SettingsData::Parse(R"({"raceVolume":0.2})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->ToJson(),
              R"({"garageVolume":1.0,"raceVolume":0.2,"isGarageMusicOn":true,"isRaceMusicOn":true})");
}

}  // namespace

namespace {

TEST(MusicPlaylist, OneTrackRepeatsAndAMissingOneEndsTheLoop) {
    TestGame game;
    game.OpenManagersOnly();
    MusicPlayer& player = ReplacePlayer(game, {"music/night_shift.ogg"});
    game.frameTime = 0.2f;
    // Two seconds past the end, so a single track that began again stands at about 2 s, under the
    // 3 checked below.
    game.Advance(player.Source().clip.Duration() + 2);
    EXPECT_TRUE(player.Source().IsPlaying());
    EXPECT_EQ(player.Source().clip.Key(), "music/night_shift.ogg");
    EXPECT_LT(player.Source().PlaybackTime(), 3) << "it began again";

    MusicPlayer& broken = ReplacePlayer(game, {"music/none.ogg"});
    // A clip that cannot be loaded ends the loop instead of being tried over and over.
    EXPECT_THAT(game.log.Errors(), testing::Contains("Failed to load clip: music/none.ogg"));
    EXPECT_FALSE(broken.IsLoopRunning());
    EXPECT_FALSE(broken.Source().IsPlaying());

    const MusicPlayer& silent = ReplacePlayer(game, {});
    // An empty playlist is a warning, not an error, and no loop is left running.
    EXPECT_THAT(game.log.Warnings(), testing::Contains("Playlist is empty!"));
    EXPECT_FALSE(silent.IsLoopRunning());
}

TEST(MusicSettings, AVolumeIsSavedAsItsOwnDigitsAndReadsBackAsItWas) {
    // Each float is written with just the digits it needs to read back the same: 0.7346 stays
    // short, with no tail from a wider type, while a third takes eight digits.
    const SettingsData data{.garageVolume = 0.7346f, .raceVolume = 1.0f / 3};
    EXPECT_EQ(data.ToJson(),
              R"({"garageVolume":0.7346,"raceVolume":0.33333334,"isGarageMusicOn":true,"isRaceMusicOn":true})");
    const auto back = SettingsData::Parse(data.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->garageVolume, data.garageVolume);
    EXPECT_EQ(back->raceVolume, data.raceVolume);
}

}  // namespace
