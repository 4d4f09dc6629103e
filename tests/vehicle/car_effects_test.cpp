/*
 * Drives a car on a strip and checks what its effects show: tyre smoke and marks, exhaust, nitrous
 * and backfire particles, engine smoke and collision sparks. WatchedStrip puts a camera behind the
 * car and lets some time pass before a test begins, and its helpers count live particles and
 * marks. Tyre smoke comes from one emitter under GroundDetection, while the other effects belong
 * to the car's CarVFX. Tyre marks go round: taken from the pool or made when a wheel spins, left
 * on the ground when the spin ends, and returned to the pool once faded.
 */
#include <gmock/gmock.h>

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "support/test_strip.h"
#include "vehicle/effects/car_vfx.h"
#include "vehicle/ground/ground_detection.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

// A car watched from behind, so that it is visible.
struct WatchedStrip : TestStrip {
    explicit WatchedStrip(std::string_view name, const Preparation& prepare = {}) : TestStrip(name, prepare) {
        AddMainCamera(Scene()).Object().SetPosition({0, 2, -8});
        Advance(0.6f);
    }

    // Initialised after the base class has built the car and before the constructor's body runs.
    // Inactive objects are searched too.
    CarVFX& effects = *car.Object().GetInChildren<CarVFX>(Search::IncludeInactive);
    const Wheel& rear = *car.Wheels.back();

    static int Alive(const std::vector<Ref<ParticleEmitter>>& emitters) {
        int count = 0;
        for (const auto& emitter : emitters) count += static_cast<int>(emitter->Particles().size());
        return count;
    }
    int TyreSmoke() const {
        const SceneObject* smoke = GroundDetection::Instance->Object().Find("Tyre smoke");
        return static_cast<int>(smoke->Get<ParticleEmitter>()->Particles().size());
    }
    // Besides the model.
    int MarksMade() {
        // Counts the marks in use and those in the pool alike, so a higher count means that a new
        // one was made.
        return static_cast<int>(Scene().GetAllInChildren<TrailRenderer>(Search::IncludeInactive).size()) - 1;
    }
};

TEST(CarEffects, AWheelspinSmokesAndLaysAMarkThatStaysAndReturnsToThePoolWhenFaded) {
    WatchedStrip strip("mesquite");
    EXPECT_EQ(strip.TyreSmoke(), 0);
    EXPECT_FALSE(strip.effects.TrailRef->Object().IsActive());
    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return strip.effects.ActiveTrails().contains(&strip.rear); }, 2));
    strip.Advance(1);
    EXPECT_GT(strip.TyreSmoke(), 20);
    // The reference stays good after the drawing ends, because a finished mark is kept for reuse
    // and not destroyed.
    const TrailRenderer& mark = *strip.effects.ActiveTrails().at(&strip.rear);
    EXPECT_TRUE(mark.Object().IsWithin(strip.rear.Object()));
    EXPECT_NEAR(mark.Object().Position().y, 0.05f, 0.03f) << "on the road";
    EXPECT_GT(mark.Points().size(), 2u);

    strip.driver.throttle = 0;
    // Neutral takes the drive off the wheels, so that they stop spinning and let go of their
    // marks.
    strip.car.SetCurrentGear(0);
    ASSERT_TRUE(strip.StepUntil([&] { return strip.effects.ActiveTrails().empty(); }, 3));
    const int made = strip.MarksMade();
    const auto driveWheels =
        std::ranges::count_if(strip.car.Wheels, [](const auto& wheel) { return wheel->DriveWheel; });
    EXPECT_EQ(made, driveWheels) << "one a spinning wheel";
    EXPECT_TRUE(mark.Object().Parent() == strip.effects.ParentForEffects()) << "left where it was drawn";
    EXPECT_EQ(mark.Object().Parent()->name, "Effects for Mesquite");
    EXPECT_EQ(mark.Object().Parent()->Parent()->name, "Effects Holder");
    // A mark is free again only when its last point has faded, a lifetime after the drawing ended.
    strip.Advance(mark.lifetime + 0.1f);
    EXPECT_EQ(std::ssize(strip.effects.FreeTrails()), made);
    EXPECT_FALSE(mark.Object().IsActive());

    strip.car.ResetVehicle();
    strip.Advance(1);
    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    // The pool holds just enough marks for the drive wheels, so a second wheelspin empties it and
    // makes none.
    ASSERT_TRUE(strip.StepUntil([&] { return std::ssize(strip.effects.ActiveTrails()) == made; }, 2));
    EXPECT_EQ(strip.MarksMade(), made) << "the faded marks are drawn again";
    EXPECT_TRUE(strip.effects.FreeTrails().empty());
    strip.car.ResetVehicle();
    EXPECT_TRUE(strip.effects.ActiveTrails().empty()) << "a reset lets go of the marks";
}

TEST(CarEffects, TheExhaustSmokesUnderLoadAndFlamesWithNitrousAndBackfires) {
    WatchedStrip strip("brisko", [](CarController& car) {
        car.Engine.EnableBoost = true;
        // At a probability of 1 the backfire at cut-off is certain, and the result does not hang
        // on chance.
        car.Engine.ProbabilityBackfire = 1;
    });
    ASSERT_FALSE(strip.effects.ExhaustParticles.empty());
    EXPECT_EQ(strip.Alive(strip.effects.ExhaustParticles), 0) << "idling";

    strip.car.SetCurrentGear(1);
    strip.driver.throttle = 1;
    strip.Step(5);
    EXPECT_LT(strip.car.EngineLoad(), 0.1f) << "the launch drags the engine down";
    strip.Step(25);
    EXPECT_GT(strip.car.EngineLoad(), 0.1f);
    EXPECT_GE(strip.Alive(strip.effects.ExhaustParticles), 5);
    EXPECT_EQ(strip.Alive(strip.effects.BoostParticles), 0);

    strip.driver.nitrous = true;
    strip.Step(3);
    EXPECT_TRUE(strip.car.InBoost());
    EXPECT_GE(strip.Alive(strip.effects.BoostParticles), 2);
    strip.driver.nitrous = false;

    EXPECT_EQ(strip.Alive(strip.effects.BackFireParticles), 0);
    // The throttle is still held, so the engine runs up to its cut-off, where it backfires.
    ASSERT_TRUE(strip.StepUntil([&] { return strip.car.InCutOff(); }, 10));
    EXPECT_GE(strip.Alive(strip.effects.BackFireParticles), 1);
}

TEST(CarEffects, TheCrankPuffsInItsSecondHalf) {
    WatchedStrip strip("fiastro", [](CarController& car) { car.StartEngineInAwake = false; });
    strip.driver.throttle = 1;
    strip.Step();
    strip.driver.throttle = 0;
    const float crank = strip.car.StartEngineDellay;
    // Looks at 0.4 of the crank's time, before its middle, and then at 0.4 + 0.5 = 0.9 of it,
    // after the middle but before the end.
    strip.Advance(crank * 0.4f);
    EXPECT_EQ(strip.Alive(strip.effects.ExhaustParticles), 0);
    strip.Advance(crank * 0.5f);
    EXPECT_GT(strip.Alive(strip.effects.ExhaustParticles), 5);
}

TEST(CarEffects, AHurtEngineSmokesMoreAsItWeakens) {
    WatchedStrip strip("marlow");
    DamageableObject& engine = *strip.car.EngineDamageableObject;
    const auto shown = [&] {
        return std::vector{strip.effects.EngineHealth75Particles->IsActive(),
                           strip.effects.EngineHealth50Particles->IsActive(),
                           strip.effects.EngineHealth25Particles->IsActive()};
    };
    const float full = engine.InitHealth();
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, false));
    // The damage adds up: 60 % of the health is left here, then 40 %, then 20 %. At 40 % the
    // second smoke takes the place of the first, while at 20 % the third joins the second.
    engine.SetDamage(0.4f * full);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, false));
    engine.SetDamage(0.2f * full);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    engine.SetDamage(0.2f * full);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, true));
    strip.Advance(0.5f);
    EXPECT_GT(strip.effects.EngineHealth25Particles->Get<ParticleEmitter>()->Particles().size(), 3u);
    engine.RestoreObject();
    EXPECT_THAT(shown(), testing::ElementsAre(false, false, false));
}

TEST(CarEffects, SparksFlyWhereTheCarHitsAtMostTenTimesASecond) {
    WatchedStrip strip("fiastro");
    auto& wall = strip.Scene().AddChild("Wall").Add<BoxCollider>();
    const ParticleEmitter& sparks = *strip.effects.DefaultCollisionParticles;
    const ContactPoint contacts[] = {{{0.5f, 0.5f, 2.2f}, {0, 0, -1}}, {{-0.5f, 0.5f, 2.2f}, {0, 0, -1}}};
    const auto hit = [&] {
        // The collision is made by hand and raised as an event, without moving the car, so that
        // its contact points are known exactly.
        const Collision collision{
            *strip.car.Object().GetInChildren<Collider>(), wall, nullptr, Vec3(0), Vec3(0, 0, -10), contacts};
        strip.car.CollisionAction.Raise(strip.car, collision);
    };
    hit();
    EXPECT_EQ(std::ssize(sparks.Particles()), 2 * sparks.burst);
    EXPECT_EQ(sparks.Particles().front().position, contacts[0].point);
    EXPECT_EQ(sparks.Particles().back().position, contacts[1].point);
    // One step is far less than a tenth of a second, so the second hit adds no sparks.
    strip.Step();
    hit();
    EXPECT_EQ(std::ssize(sparks.Particles()), 2 * sparks.burst);
}

TEST(CarEffects, AComponentWithoutACarAboveSaysSoAndDoesNothing) {
    TestApp app;
    auto& effects = app.Scene().AddChild("Stray").Add<CarVFX>();
    app.Step();
    EXPECT_FALSE(effects.IsEnabled());
    EXPECT_THAT(app.log.Errors(), testing::ElementsAre("[Stray] VehicleVFX without VehicleController in parent"));
}

}  // namespace
