/*
 * Checks the cars within whole scenes: their sound, lamps and listener in a race, the fittings of
 * each car in the catalogue, and the silence of the garage preview. The sound test records a race
 * together with the revs at each watched moment, and then compares the beat that Heard finds in
 * the recording with the one that those revs call for. The lamp test presses keys first, and then
 * compares the brake lamps with the brakes while the car races and slows down.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/render/particle_emitter.h"
#include "garage/cars/car_carousel_display.h"
#include "garage/music/settings_data.h"
#include "support/race_driver.h"
#include "vehicle/car_template.h"
#include "vehicle/effects/car_vfx.h"
#include "vehicle/lights/car_lighting.h"
#include "vehicle/sounds/car_sfx.h"

using namespace engine;
using namespace Vantor;

namespace {

// A mono copy of a recording, at a quarter of its rate: enough for an engine's beat.
struct Heard {
    static constexpr int Rate = 44100 / 4;

    explicit Heard(const std::vector<float>& stereo) {
        // Eight floats are four stereo frames, whose average becomes one mono sample; a shorter
        // rest at the end is dropped.
        for (size_t i = 0; i + 8 <= stereo.size(); i += 8) {
            float sum = 0;
            for (size_t j = 0; j < 8; ++j) sum += stereo[i + j];
            samples.push_back(sum / 8);
        }
    }

    // The strongest repetition, in Hz, within the band, of the stretch that ends at `end` (a stereo frame).
    float Beat(size_t end, size_t length, float lowest, float highest) const {
        // The end counts frames of the recording, four to a sample here. At least the given length
        // of samples must come before it, and that length must exceed the longest lag.
        const auto stretch = std::span(samples).subspan(end / 4 - length, length);
        // A frequency becomes a lag in samples: for an expected beat of 50 Hz, a band from 37.5 to
        // 66.5 Hz gives lags from 165 to 294.
        const int shortest = static_cast<int>(Rate / highest);
        const int longest = static_cast<int>(Rate / lowest);
        int best = shortest;
        double bestLikeness = -1e30;
        for (int lag = shortest; lag <= longest; ++lag) {
            double likeness = 0;
            for (size_t i = 0; i + lag < length; ++i) likeness += stretch[i] * stretch[i + lag];
            // A longer lag leaves fewer pairs to add up; the mean per pair keeps that from
            // favouring the short lags.
            likeness /= static_cast<double>(length - lag);
            if (likeness > bestLikeness) std::tie(bestLikeness, best) = std::pair(likeness, lag);
        }
        return static_cast<float>(Rate) / static_cast<float>(best);
    }

    std::vector<float> samples;
};

struct Moment {
    size_t frame;  // of the recording
    float rpm;
};

// A four-stroke engine's sound repeats once in two turns.
float CycleFrequency(float rpm) {
    // At 6000 rpm that is 100 turns and so 50 cycles a second.
    return rpm / 120;
}

TEST(CarInRace, ItsSoundClimbsAndDropsWithTheRevsWithoutClipping) {
    TestGame game({.recordSound = true});
    // The music is off, so that what is heard is the car alone, whichever track the shuffle would have put first.
    game.Prefs().SetString(SettingsData::Key, SettingsData{.isRaceMusicOn = false}.ToJson());
    game.OpenRace();
    // Held by reference, so that its size grows with the race; half of that size is the number of
    // stereo frames so far.
    const std::vector<float>& recording = game.Service<Audio>().Recording();
    std::vector<Moment> moments;
    DriveRace(game, {.watch = [&] { moments.push_back({recording.size() / 2, PlayerCar().EngineRPM()}); }});

    float peak = 0;
    double power = 0;
    for (const float sample : recording) {
        peak = std::max(peak, std::abs(sample));
        power += sample * sample;
    }
    EXPECT_LT(peak, 0.9f);
    EXPECT_GT(std::sqrt(power / static_cast<double>(recording.size())), 0.02);

    // Over three of the engine's cycles in which the revs hold within 2 %, its beat is that of the revs, and not
    // that of revs a sixth higher.
    const Heard heard(recording);
    int steady = 0;
    int followed = 0;
    int misled = 0;
    float lowest = 1e9;
    float highest = 0;
    for (size_t i = 0; i < moments.size(); i += 6) {
        const Moment& now = moments[i];
        // At 6000 rpm three cycles are 3 * 11025 / 50 = 661 samples, rounded down.
        const auto length = static_cast<size_t>(3 * Heard::Rate / CycleFrequency(now.rpm));
        // Early moments have no full stretch before them, and Beat() would have to begin before
        // the first sample.
        if (now.frame / 4 < length) continue;
        // The first moment inside the stretch; from there to the present one the revs must hold.
        const auto start =
            std::ranges::find_if(moments, [&](const Moment& m) { return m.frame / 4 + length >= now.frame / 4; });
        const auto [slowest, fastest] = std::ranges::minmax(
            std::ranges::subrange(start, moments.begin() + static_cast<std::ptrdiff_t>(i) + 1), {}, &Moment::rpm);
        if (fastest.rpm > slowest.rpm * 1.02f) continue;
        ++steady;
        lowest = std::min(lowest, now.rpm);
        highest = std::max(highest, now.rpm);
        // The second value is a control: at 6000 rpm it assumes 7000, or 58.3 Hz, from which the
        // true 50 Hz is 14 % off. A measure that agreed with whatever it was asked for would be
        // caught by it.
        for (const float assumed : {now.rpm, now.rpm * 7 / 6}) {
            const float expected = CycleFrequency(assumed);
            // The band leaves out half and double the expected beat, since a sound that repeats
            // after one cycle also repeats after two.
            const float beat = heard.Beat(now.frame, length, expected * 0.75f, expected * 1.33f);
            const bool matches = std::abs(beat / expected - 1) < 0.03f;
            (assumed == now.rpm ? followed : misled) += matches;
        }
    }
    // Enough steady stretches, from low revs to high ones, must have been judged for the shares
    // below to mean something.
    EXPECT_GT(steady, 40);
    EXPECT_LT(lowest, 1000);
    EXPECT_GT(highest, 6000);
    EXPECT_GT(followed, steady * 8 / 10);
    EXPECT_LT(misled, steady / 10);
}

TEST(CatalogueCars, EachCarriesItsLampsSoundsAndEffects) {
    TestApp app;
    int cars = 0;
    for (const auto& entry : std::filesystem::directory_iterator(app.Service<Assets>().FullPath("data/cars"))) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        SceneObject& car = LoadCarTemplate(app.Service<Assets>(), "data/cars/" + name)(app.Scene());
        car.SetActive(true);
        app.Step();
        const CarLighting& lighting = *car.Get<CarLighting>();
        for (const auto* lamps : {&lighting.MainLights, &lighting.BrakeLights, &lighting.ReverseLights,
                                  &lighting.LeftTurnLights, &lighting.RightTurnLights}) {
            EXPECT_EQ(lamps->size(), 2u) << name;
        }
        const CarSFX& sounds = *car.GetInChildren<CarSFX>();
        EXPECT_EQ(sounds.EngineSources().size(), 3u) << name;
        EXPECT_TRUE(sounds.EngineSources().front()->IsPlaying()) << name;
        const CarVFX& effects = *car.GetInChildren<CarVFX>();
        EXPECT_FALSE(effects.ExhaustParticles.empty()) << name;
        EXPECT_TRUE(effects.EngineHealth50Particles) << name;
        car.Destroy();
        ++cars;
    }
    // Fails when the folder yields no cars, and has to change with the number of car files.
    EXPECT_EQ(cars, 13);
    EXPECT_THAT(app.log.Errors(), testing::IsEmpty());
}

bool Lit(const CarController& car, std::string_view lamp) {
    return car.Object().Find(lamp)->Get<LightObject>()->LightIsOn();
}

TEST(CarInRace, TheLampKeysWorkAndTheBrakeAndReverseLampsFollowTheCar) {
    TestGame game;
    game.OpenRace();
    game.Step();
    CarLighting& lighting = *PlayerCar().Object().Get<CarLighting>();

    game.Press(Key::L);
    EXPECT_TRUE(lighting.MainLightsIsOn() && Lit(PlayerCar(), "Lamp_Main_R"));
    game.Press(Key::Q);
    EXPECT_EQ(lighting.CurrentTurnsState(), TurnsStates::Left);
    EXPECT_TRUE(Lit(PlayerCar(), "Lamp_Turn_FL"));
    // The right signal replaces the left one directly; X then lights both sides, and X again ends
    // it.
    game.Press(Key::E);
    EXPECT_EQ(lighting.CurrentTurnsState(), TurnsStates::Right);
    EXPECT_FALSE(Lit(PlayerCar(), "Lamp_Turn_FL"));
    game.Press(Key::X);
    EXPECT_TRUE(Lit(PlayerCar(), "Lamp_Turn_RL") && Lit(PlayerCar(), "Lamp_Turn_RR"));
    game.Press(Key::X);
    EXPECT_EQ(lighting.CurrentTurnsState(), TurnsStates::Off);
    game.Press(Key::L);
    EXPECT_FALSE(Lit(PlayerCar(), "Lamp_Main_R"));

    EXPECT_FALSE(Lit(BotCar(), "Lamp_Main_L")) << "the keys are the player's";

    int braking = 0;
    int wrong = 0;
    const auto watch = [&] {
        const bool brakes = PlayerCar().CurrentBrake() > 0;
        braking += brakes;
        // A frame counts once as wrong if either lamp disagrees with the brake, whether lit or
        // dark.
        wrong += brakes != Lit(PlayerCar(), "Lamp_Brake_L") || brakes != Lit(PlayerCar(), "Lamp_Brake_R");
    };
    DriveRace(game, {.watch = watch});
    // The car brakes after the finish, so the watch goes on for 60 more frames.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        watch();
    }
    EXPECT_GT(braking, 30) << "after the line";
    EXPECT_EQ(wrong, 0);

    game.Advance(3);
    ASSERT_EQ(PlayerCar().CurrentGear(), 0) << "reset after the race";
    // From neutral, Ctrl shifts down into reverse and Shift shifts back up.
    game.Press(Key::LeftCtrl);
    ASSERT_EQ(PlayerCar().CurrentGear(), -1);
    EXPECT_TRUE(Lit(PlayerCar(), "Lamp_Reverse_L"));
    game.Advance(0.5f);
    game.Press(Key::LeftShift);
    EXPECT_FALSE(Lit(PlayerCar(), "Lamp_Reverse_L"));
}

TEST(CarInRace, ThePlayerHearsItFromTheirCar) {
    TestGame game;
    game.OpenRace();
    game.Step();
    EXPECT_NE(PlayerCar().Object().Get<AudioListener>(), nullptr);
    EXPECT_EQ(BotCar().Object().Get<AudioListener>(), nullptr);
    // The bot's engine plays in the race too, but its rush of wind does not.
    const CarSFX& bot = *BotCar().Object().GetInChildren<CarSFX>();
    EXPECT_TRUE(bot.EngineSources().front()->IsPlaying());
    EXPECT_FALSE(bot.SpeedWindSource->IsPlaying());
}

TEST(CarInGarage, ThePreviewStandsQuietly) {
    TestGame game;
    game.OpenGarage({.cars = {{"Mesquite", {}}}});
    game.Advance(3);
    const SceneObject& car = *game.World().FindComponent<CarCarouselDisplay>()->currentSpawnedCar;
    EXPECT_FALSE(car.Get<CarController>()->EngineIsOn());
    for (const AudioSource* source : car.GetAllInChildren<AudioSource>(Search::IncludeInactive)) {
        EXPECT_FALSE(source->IsPlaying()) << source->Object().name;
    }
    for (const ParticleEmitter* emitter : game.Scene().GetAllInChildren<ParticleEmitter>(Search::IncludeInactive)) {
        EXPECT_TRUE(emitter->Particles().empty()) << emitter->Object().name;
    }
    // Both components are switched off, which is more than having nothing to play at the moment.
    EXPECT_FALSE(car.GetInChildren<CarSFX>(Search::IncludeInactive)->IsEnabled());
    EXPECT_FALSE(car.GetInChildren<CarVFX>(Search::IncludeInactive)->IsEnabled());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

}  // namespace
