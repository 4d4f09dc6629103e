/*
 * Checks what a car sounds like by reading its audio sources (clip, pitch, volume, playing or not)
 * and by listening for one-shots. Loops such as engine, turbo, tyres and wind are compared with
 * values worked out from the car's state in the same step. Short sounds such as blow-offs,
 * backfires and hits are caught by Heard, which must exist before the sound is played. Clips and
 * thresholds that shape the sources are mostly changed in the strip's setup callback, before the
 * first step.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "support/test_strip.h"
#include "vehicle/sounds/car_sfx.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

// Looks through inactive objects too, because it is also called from setup callbacks, where the
// car may not be running yet. The result is dereferenced unchecked, so the car must have a CarSFX
// below it.
CarSFX& SoundsOf(CarController& car) {
    return *car.Object().GetInChildren<CarSFX>(Search::IncludeInactive);
}

// The share of the car's rev range.
float Revs(const CarController& car) {
    // 0 at MinRPM and 1 at MaxRPM. It is not clamped, so a stopped engine gives a negative share
    // and callers clamp where that matters.
    return (car.EngineRPM() - car.MinRPM()) / (car.MaxRPM() - car.MinRPM());
}

// Every one-shot that the car's sounds play, by asset, with its volume.
struct Heard {
    // Only one-shots played after construction are recorded. The handler keeps this, so a Heard
    // must not be copied or moved.
    explicit Heard(TestApp& app) {
        app.Service<Audio>().OneShotPlayed.Subscribe(
            &listener, [this](const AudioClip& clip, float volume) { sounds.emplace_back(clip.Key(), volume); });
    }
    // Keeps the order of playing, so back() on the result is the latest matching sound.
    std::vector<std::pair<std::string, float>> From(std::string_view prefix) const {
        std::vector<std::pair<std::string, float>> found;
        std::ranges::copy_if(sounds, std::back_inserter(found),
                             [&](const auto& sound) { return sound.first.starts_with(prefix); });
        return found;
    }
    int Count(std::string_view prefix) const {
        return static_cast<int>(
            std::ranges::count_if(sounds, [&](const auto& sound) { return sound.first.starts_with(prefix); }));
    }

    Tracked listener;
    std::vector<std::pair<std::string, float>> sounds;
};

TEST(CarSounds, TheEnginePitchFollowsTheRevsAndItsLoopsCrossFadeUpTheRange) {
    TestStrip strip("fiastro", [](CarController& car) { car.Engine.EnableTurbo = true; });
    strip.Step();
    const CarSFX& sounds = SoundsOf(strip.car);
    ASSERT_EQ(sounds.EngineSources().size(), 3u);
    // Each number is the share of the revs where that loop's own range ends: low up to 0.3, medium
    // up to 0.6, high up to the top.
    EXPECT_THAT(sounds.EngineSourcesRanges(), testing::ElementsAre(0.3f, 0.6f, 1.0f));
    const AudioSource& low = *sounds.EngineSources()[0];
    const AudioSource& medium = *sounds.EngineSources()[1];
    const AudioSource& high = *sounds.EngineSources()[2];
    EXPECT_EQ(high.Object().name, "Engine source (2)");
    EXPECT_EQ(low.clip.Key(), "sounds/engine_four_low.ogg");

    strip.Step();
    EXPECT_NEAR(low.pitch, sounds.MinEnginePitch, 1e-4) << "idling";
    EXPECT_EQ(low.volume, 1);
    EXPECT_TRUE(low.IsPlaying());
    EXPECT_FALSE(medium.IsPlaying() || high.IsPlaying());

    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    bool fadedThrough = false;
    // Stops 300 revs short of the cut-off, so the limiter does not disturb the comparison. It has
    // no other exit, so the car must be able to rev that far in first gear.
    while (strip.car.EngineRPM() < strip.car.Engine.CutOffRPM - 300) {
        strip.Step();
        const float revs = Clamp01(Revs(strip.car));
        EXPECT_NEAR(low.pitch, Lerp(sounds.MinEnginePitch, sounds.MaxEnginePitch, revs), 1e-4);
        // In this band the three loops overlap. At a share of 0.42 low is at (0.6 - 0.42) / 0.3 =
        // 0.6, medium is full, and high has just begun at (0.42 - 0.4) / 0.2 = 0.1. Below 0.4 high
        // stays at 0.
        if (revs > 0.35f && revs < 0.45f) {
            fadedThrough = true;
            EXPECT_NEAR(low.volume, (0.6f - revs) / 0.3f, 1e-4);
            EXPECT_EQ(medium.volume, 1);
            EXPECT_NEAR(high.volume, (revs - 0.4f) / 0.2f > 0 ? (revs - 0.4f) / 0.2f : 0, 1e-4);
        }
    }
    // Guards against a run that jumps over the band, in which case the cross-fade checks above
    // would pass without being made.
    EXPECT_TRUE(fadedThrough);
    EXPECT_EQ(high.volume, 1);
    EXPECT_FALSE(low.IsPlaying()) << "the low loop has faded out";
    // Pitch and revs grow by the same factor over the range, so the loops stay in tune with the
    // engine.
    EXPECT_NEAR(sounds.MaxEnginePitch / sounds.MinEnginePitch, strip.car.MaxRPM() / strip.car.MinRPM(), 1e-3);

    const AudioSource& turbo = *sounds.TurboSource;
    EXPECT_GT(strip.car.CurrentTurbo(), 0.2f);
    EXPECT_NEAR(turbo.volume, sounds.MaxTurboVolume * strip.car.CurrentTurbo(), 1e-4);
    // Created only now, so the count covers just the release of the throttle.
    Heard heard(strip);
    strip.driver.throttle = 0;
    strip.Step(4);
    // Pressure is still above 0.2 after four steps, so the single blow-off is due to the time
    // limit and not to the turbo having run down.
    EXPECT_GT(strip.car.CurrentTurbo(), 0.2f);
    EXPECT_EQ(heard.Count("sounds/blow_off"), 1) << "one blow-off a second";
}

TEST(CarSounds, TwoLoopsShareTheRangeAndOneIsPitchedAlone) {
    for (const int loops : {1, 2}) {
        TestStrip strip("marlow", [&](CarController& car) {
            CarSFX& sounds = SoundsOf(car);
            // Clips are removed in the setup callback, since the number of sources is fixed by the
            // clips present when the sounds start up.
            sounds.MediumEngineClip = {};
            if (loops == 1) sounds.HighEngineClip = {};
        });
        strip.Step();
        const CarSFX& sounds = SoundsOf(strip.car);
        ASSERT_EQ(std::ssize(sounds.EngineSources()), loops);
        const std::vector<float> ranges = loops == 2 ? std::vector{0.3f, 1.0f} : std::vector{1.0f};
        EXPECT_EQ(sounds.EngineSourcesRanges(), ranges);
        strip.car.SetCurrentGear(1);
        strip.driver.throttle = 1;
        ASSERT_TRUE(strip.StepUntil([&] { return Revs(strip.car) >= 0.45f; }));
        const float revs = Revs(strip.car);
        const AudioSource& low = *sounds.EngineSources().front();
        EXPECT_NEAR(low.pitch, Lerp(sounds.MinEnginePitch, sounds.MaxEnginePitch, revs), 1e-4);
        if (loops == 2) {
            // The fade is the one used with three loops: (0.6 - 0.45) / 0.3 = 0.5. The tolerance
            // allows for the last step overshooting 0.45 by up to 0.015 of the range.
            EXPECT_NEAR(low.volume, 0.5f, 0.05f);
            EXPECT_EQ(sounds.EngineSources().back()->volume, 1);
        } else {
            // With nothing to hand over to, a lone loop stays at full volume and only its pitch
            // moves.
            EXPECT_EQ(low.volume, 1);
        }
    }
}

TEST(CarSounds, TheEngineCranksStopsAndBackfiresOnTheLimiter) {
    TestStrip strip("brisko", [](CarController& car) {
        // A probability of 1 takes chance out of the test: the limiter must produce a backfire.
        car.Engine.ProbabilityBackfire = 1;
        car.StartEngineInAwake = false;
    });
    // Listening starts before the first step, so a start sound played too early would be counted
    // as well.
    Heard heard(strip);
    strip.Step();
    const CarSFX& sounds = SoundsOf(strip.car);
    for (const auto& source : sounds.EngineSources()) EXPECT_EQ(source->pitch, 0) << "the engine is off";

    strip.driver.throttle = 1;
    strip.Step();
    EXPECT_EQ(heard.Count("sounds/engine_start"), 1);
    ASSERT_TRUE(strip.StepUntil([&] { return strip.car.EngineIsOn(); }));
    strip.car.SetCurrentGear(1);
    ASSERT_TRUE(strip.StepUntil([&] { return strip.car.InCutOff(); }));
    // The limiter is noticed at the end of a step. One more gives the backfire time to be played.
    strip.Step();
    EXPECT_GE(heard.Count("sounds/backfire_"), 1);

    strip.car.StopEngine();
    strip.Step();
    EXPECT_EQ(heard.Count("sounds/engine_stop"), 1);
    const AudioSource& low = *sounds.EngineSources().front();
    EXPECT_LT(low.pitch, sounds.MaxEnginePitch) << "it winds down";
    EXPECT_FALSE(sounds.EngineSources().back()->IsPlaying());
}

TEST(CarSounds, SpinningTyresSkidAndRollingOnesHum) {
    TestStrip strip("mesquite");
    CarSFX& sounds = SoundsOf(strip.car);
    sounds.GroundSounds.push_back({.GroundType = GroundType::Asphalt});  // a silent second record; the first counts
    strip.Step();
    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return strip.car.Wheels.back()->SlipNormalized() > 1.2f; }, 2));
    strip.Step(10);
    // One source serves a ground type for both sounds. This reference is read again below, after
    // its clip has changed from skidding to rolling.
    const AudioSource& asphalt = *sounds.WheelSounds().at(GroundType::Asphalt).Source;
    EXPECT_EQ(asphalt.clip.Key(), "sounds/skid_asphalt.ogg");
    EXPECT_GT(asphalt.volume, 0.2f);
    EXPECT_TRUE(asphalt.IsPlaying());

    strip.driver.throttle = 0;
    // Neutral with the throttle closed takes the drive off the wheels, and two seconds let the
    // slip die away.
    strip.car.SetCurrentGear(0);
    strip.Advance(2);
    EXPECT_EQ(asphalt.clip.Key(), "sounds/roll_asphalt.ogg");
    // Rolling noise grows with speed and is full from 30 upwards: at 15 it would be 0.5.
    EXPECT_NEAR(asphalt.volume, Clamp01(strip.car.CurrentSpeed() / 30), 0.05f);
}

TEST(CarSounds, HitsAreHeardOnceInATenthOfASecondAndAsLoudAsTheyAreFast) {
    TestStrip strip("fiastro");
    // Placed behind and above the car so that the car is in view, which is asserted below before
    // the first hit is raised.
    AddMainCamera(strip.Scene()).Object().SetPosition({0, 2, -8});
    SceneObject& wall = strip.Scene().AddChild("Wall");
    auto& collider = wall.Add<BoxCollider>();
    strip.Advance(1);
    ASSERT_TRUE(strip.car.VehicleIsVisible());
    Heard heard(strip);
    const ContactPoint contact{{0, 0.5f, 2}, {0, 0, -1}};
    // Builds the collision by hand and raises the car's event directly, so speed and timing are
    // exact and no real contact is needed. The contact point is passed as a view and must outlive
    // the call.
    const auto hit = [&](float speed) {
        const Collision collision{*strip.car.Object().GetInChildren<Collider>(),
                                  collider,
                                  nullptr,
                                  Vec3(0),
                                  Vec3(0, 0, -speed),
                                  std::span(&contact, 1)};
        strip.car.CollisionAction.Raise(strip.car, collision);
    };
    // The hits come at 0, 0.05 and 0.15 s. The second falls inside the tenth of a second and is
    // dropped for good, while the third, 0.15 s after the first, is heard.
    hit(4);
    strip.Advance(0.05f);
    hit(30);
    strip.Advance(0.1f);
    hit(60);
    strip.Step();
    // A hit that hard also breaks glass, which is heard besides.
    EXPECT_THAT(heard.From("sounds/hit_"), testing::ElementsAre(testing::Pair("sounds/hit_light.ogg", 0.5f),
                                                                testing::Pair("sounds/hit_heavy.ogg", 1.0f)));

    // Would make the loudness a division by zero. The 0.2 s wait keeps this hit clear of the time
    // limit, so that only the divider is tested.
    SoundsOf(strip.car).DefaultMagnitudeDivider = 0;
    strip.Advance(0.2f);
    hit(10);
    strip.Step();
    EXPECT_THAT(heard.From("sounds/hit_").back(), testing::Pair("sounds/hit_heavy.ogg", 1.0f))
        << "a divider of nothing is loudest";
}

TEST(CarSounds, OnlyThePlayerHearsTheWindAndASpanOfNoSpeedIsSilent) {
    struct Case {
        bool player;
        float startSpeed;
        float maxSpeed;
        float volume;
    };
    // At a speed of 40 the first case gives (40 - 20) / (100 - 20) = 0.25. The last has a span of
    // zero width, where the same sum would be 0 / 0, so it must be silent with a finite pitch.
    for (const Case& test : {Case{true, 20, 100, 0.25f}, Case{false, 20, 100, 0}, Case{true, 40, 40, 0}}) {
        TestStrip strip("fiastro", [&](CarController& car) {
            car.IsPlayerVehicle = test.player;
            SoundsOf(car).WindSoundStartSpeed = test.startSpeed;
            SoundsOf(car).WindSoundMaxSpeed = test.maxSpeed;
        });
        for (int i = 0; i < 5; ++i) {
            // Set again before each step, so drag and rolling losses cannot pull the speed away
            // from 40.
            strip.car.RB().SetVelocity(ForwardAxis * 40.0f);
            strip.Step();
        }
        const AudioSource& wind = *SoundsOf(strip.car).SpeedWindSource;
        EXPECT_EQ(wind.IsPlaying(), test.volume > 0);
        if (test.player) {
            EXPECT_NEAR(wind.volume, test.volume, 0.01f);
            EXPECT_TRUE(std::isfinite(wind.pitch));
        }
    }
}

TEST(CarSounds, AComponentWithoutACarAboveSaysSoAndStaysSilent) {
    TestApp app;
    SceneObject& object = app.Scene().AddChild("Stray");
    auto& sounds = object.Add<CarSFX>();
    app.Step();
    // The component switches itself off as well as logging, so the error appears once and not at
    // each step.
    EXPECT_FALSE(sounds.IsEnabled());
    EXPECT_THAT(app.log.Errors(), testing::ElementsAre("[Stray] VehicleSFX without VehicleController in parent"));
}

}  // namespace
