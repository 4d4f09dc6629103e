/*
 * Checks playback in two ways: by the position and state of a source, and by the loudness of the
 * recorded output. Simulated time moves the sound forward, so no audio device is needed. Tests
 * that measure loudness switch recording on in the settings and call Listen, which measures only
 * what is recorded during its own call.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/test_app.h"

using namespace engine;

namespace {

constexpr const char* Loop = "sounds/engine_eight_low.ogg";

ApplicationSettings Recorded() {
    ApplicationSettings settings = TestSettings();
    settings.recordSound = true;
    return settings;
}

// The loudness of the left and right channels over the next stretch of time.
Vec2 Listen(TestApp& app, float seconds) {
    const std::vector<float>& recording = app.Service<Audio>().Recording();
    app.Advance(0.1f);  // gain changes are smoothed
    // Taken after the short advance, so that samples from before the gain settled are left out.
    const size_t start = recording.size();
    app.Advance(seconds);
    Vec2 power(0);
    // Samples alternate between left and right, so an even index adds to x and an odd one to y.
    for (size_t i = start; i < recording.size(); ++i) power[static_cast<int>(i % 2)] += recording[i] * recording[i];
    // Root mean square for each channel. The sample count covers both channels, hence the factor
    // 2: with 8 samples, 4 a side, power * 2 / 8 is power / 4.
    return glm::sqrt(power * 2.0f / static_cast<float>(recording.size() - start));
}

// The key is taken by value so that the coroutine owns it while suspended; audio and result are
// references and must outlive the task.
Task<> Load(Audio& audio, std::string key, std::optional<AudioClip>& result) {
    result = co_await audio.LoadMusic(key);
}

}  // namespace

TEST(Audio, PlaybackKeepsTimeWithNoDevice) {
    TestApp app;
    auto& source = app.Scene().Add<AudioSource>();
    source.clip = app.Service<Audio>().Sound(Loop);
    source.pitch = 2;
    source.Play();
    app.Advance(0.1f);
    source.Pause();
    app.Advance(1);
    source.Play();
    // 0.1 s at pitch 2 plays 0.2 s of the clip, and the paused second adds nothing.
    EXPECT_NEAR(source.PlaybackTime(), 0.2f, 1e-4);
    // Half the duration at double pitch is a whole clip, and 0.2 s had already been played, so the
    // source runs past its end.
    app.Advance(source.clip.Duration() / 2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, ASourceIsHeardFromItsSideFadesWithDistanceAndStopsWithItsObject) {
    TestApp app(Recorded());
    app.Scene().Add<AudioListener>();
    SceneObject& car = app.Scene().AddChild("Car");
    auto& source = car.Add<AudioSource>();
    source.clip = app.Service<Audio>().Sound(Loop);
    source.loop = true;
    source.spatialBlend = 1;
    source.Play();

    car.SetPosition({5, 0, 0});
    // Listening for a whole loop makes both measurements cover the same sound.
    const Vec2 near = Listen(app, source.clip.Duration());
    EXPECT_GT(near.y, 2 * near.x);
    car.SetPosition({20, 0, 0});
    // Four times the distance, 20 against 5, leaves a quarter of the loudness.
    EXPECT_NEAR(Listen(app, source.clip.Duration()).y / near.y, 0.25f, 0.03f);
    car.Destroy();
    EXPECT_LT(Listen(app, 0.1f).y, 1e-4f);
}

TEST(Audio, MusicArrivesLaterAndIsStreamedToItsEnd) {
    TestApp app(Recorded());
    auto& source = app.Scene().Add<AudioSource>();
    std::optional<AudioClip> track, missing;
    source.StartTask(Load(app.Service<Audio>(), app.Service<Assets>().List("music").front(), track));
    source.StartTask(Load(app.Service<Audio>(), "music/none.ogg", missing));
    EXPECT_FALSE(track);
    app.Step();
    // The outer optional says that the load has finished, the clip inside that it found nothing.
    EXPECT_FALSE(missing.value());
    EXPECT_THROW(app.Service<Audio>().Sound("data/server.json"), FatalError);

    source.clip = track.value();
    // The 20 s left are outlasted by 3 s, then 1.1 s inside Listen, then 16 s: 20.1 s in all.
    source.SetPlaybackTime(source.clip.Duration() - 20);
    source.Play();
    app.Advance(3);
    EXPECT_GT(Listen(app, 1).x, 0.01f);
    app.Advance(16);
    EXPECT_FALSE(source.IsPlaying());
}
