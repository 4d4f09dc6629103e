/*
 * Checks effects by the sprites and values they produce, without a picture being drawn. Particles
 * and trails are advanced by app frames and then asked for their sprites as seen from a fixed
 * viewpoint, whose corners give place and size. The animator's change event and the noise function
 * are tested on their own.
 */
#include <gmock/gmock.h>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "support/test_app.h"

using namespace engine;

namespace {

std::vector<Sprite> SpritesOf(const SpriteEffect& effect) {
    std::vector<Sprite> sprites;
    effect.AppendSprites({{0, 0, -10}, RightAxis, UpAxis, ForwardAxis}, sprites);
    return sprites;
}

Vec3 CenterOf(const Sprite& sprite) {
    // Corners 0 and 2 lie opposite each other, so their midpoint is the sprite's centre.
    return (sprite.corners[0] + sprite.corners[2]) / 2.0f;
}

struct Particles : testing::Test {
    TestApp app;
    ParticleEmitter& emitter = app.Scene().AddChild("Emitter").Add<ParticleEmitter>();
};

}  // namespace

TEST_F(Particles, OneFliesAsGivenAndEndsWithItsLifetime) {
    emitter.Emit({.position = {1, 0, 0}, .velocity = {0, 2, 0}, .size = 3, .lifetime = 1});
    app.Advance(0.5f);
    const Sprite sprite = SpritesOf(emitter).at(0);
    // Half a second at speed 2 lifts it by 1; the tolerance leaves room for time passing in whole
    // frames.
    EXPECT_LT(glm::distance(CenterOf(sprite), Vec3(1, 1, 0)), 0.05f);
    EXPECT_FLOAT_EQ(glm::distance(sprite.corners[0], sprite.corners[1]), 3);

    app.Advance(0.6f);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Particles, AFlashShorterThanAFrameIsStillDrawnOnce) {
    // Ageing a particle before its first drawing would remove this one unseen, as its lifetime
    // ends within the first step.
    emitter.Emit({.lifetime = 0.001f});
    app.Step();
    EXPECT_EQ(SpritesOf(emitter).at(0).color.a, 1);
    app.Step();
    EXPECT_TRUE(SpritesOf(emitter).empty());
}

TEST_F(Particles, OnlyThoseThatFollowTheEmitterMoveWithIt) {
    for (const bool follows : {false, true}) {
        // Clearing makes sure that at(0) is this round's particle and not the one left from the
        // round before.
        emitter.Clear();
        emitter.followsEmitter = follows;
        emitter.Object().SetPosition({0, 0, 5});
        emitter.Emit(1);
        emitter.Object().SetPosition({0, 0, 9});
        EXPECT_FLOAT_EQ(CenterOf(SpritesOf(emitter).at(0)).z, follows ? 9 : 5);
    }
}

TEST_F(Particles, APlayGivesItsBurstAndRateAtAnyFrameRate) {
    emitter.startLifetime = 100;
    emitter.burst = 5;
    emitter.rate = 10.5f;
    emitter.duration = 1;
    for (const float frameTime : {1.0f / 15, 1.0f / 144}) {
        app.frameTime = frameTime;
        emitter.Clear();
        emitter.Play();
        app.Advance(3);
        // A burst of 5 and 10.5 from one second of rate make 15.5, so 15 and 16 both pass. At 144
        // frames a second a frame is worth only 0.07 of a particle, so fractions have to be
        // carried over. The long lifetime keeps early particles in the count, and the two seconds
        // after the duration must add none.
        EXPECT_NEAR(emitter.Particles().size(), 15.5, 0.5);
    }
}

TEST_F(Particles, ALoopStaysWithinItsPoolAndLeavesTheGamesRandomSourceAlone) {
    // A copy of the generator, not a reference: if the emitter drew from the game's source, the
    // two next values would differ.
    Random untouched = app.Service<Random>();
    emitter.maxParticles = 20;
    emitter.rate = 1000;
    emitter.looping = emitter.playOnEnable = true;
    // playOnEnable was set on an emitter that was already active, so it is switched off and on to
    // start it.
    emitter.Object().SetActive(false);
    emitter.Object().SetActive(true);
    app.Advance(2.5f);
    EXPECT_EQ(emitter.Particles().size(), 20u);
    EXPECT_EQ(app.Service<Random>().Value(), untouched.Value());

    emitter.Object().SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST(Trail, LiesUnbrokenAlongThePathAndFadesWhereItWasLaid) {
    TestApp app;
    auto& trail = app.Scene().AddChild("Mark").Add<TrailRenderer>();
    trail.lifetime = 2;
    for (int frame = 0; frame <= 30; ++frame) {
        const auto along = static_cast<float>(frame);
        // The path bends, with x growing as the square of the frame, and ends at z = 30 * 0.15 =
        // 4.5.
        trail.Object().SetPosition({along * along * 0.002f, 0, along * 0.15f});
        app.Step();
    }

    const std::vector<Sprite> sprites = SpritesOf(trail);
    ASSERT_GT(sprites.size(), 5u);
    EXPECT_NEAR(sprites.front().corners[3].z, 0, 0.02f);
    EXPECT_NEAR(sprites.back().corners[0].z, 4.5f, 0.15f);
    // Sprites run from oldest to newest, and neighbours share the very same corner, so the
    // comparison is exact and a gap of any size fails.
    for (size_t i = 1; i < sprites.size(); ++i) EXPECT_EQ(sprites[i].corners[3], sprites[i - 1].corners[0]);

    app.Advance(2.1f);
    EXPECT_TRUE(SpritesOf(trail).empty());
}

TEST(Animator, AnnouncesOnlyChanges) {
    TestApp app;
    auto& animator = app.Scene().Add<Animator>();
    std::vector<bool> announced;
    animator.FlagChanged.Subscribe(&animator, [&](const std::string&, bool value) { announced.push_back(value); });
    // The first false equals the flag's starting value and the second true repeats the first, so
    // two of the four calls are announced.
    for (const bool value : {false, true, true, false}) animator.SetBool("LightIsOn", value);
    EXPECT_THAT(announced, testing::ElementsAre(true, false));
}

TEST(PerlinNoise, IsSmoothAcrossCellsAndZeroAndUsesItsRange) {
    // Both start at the opposite end of the range, so the first value replaces them.
    float low = 1;
    float high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, x * 0.37f);
        // The walk crosses cells in both directions and passes zero. An assertion stops at the
        // first jump instead of failing at thousands of points.
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, (x + 0.01f) * 0.37f), 0.02f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}
