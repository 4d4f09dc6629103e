/*
 * Crashes and damages cars on a test strip and checks what becomes of their meshes, glass, loose
 * parts, wheels, mass and engine health. The helpers at the top drive the crash and measure it: a
 * dent is the distance between a renderer's current vertices and the initial ones kept by the
 * damage controller, so a result of exactly 0 means the shape is untouched or fully restored. Each
 * test builds its own strip or app, so no damage carries over from one to the next.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joints.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_strip.h"
#include "vehicle/car_template.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/damage/glass_do.h"
#include "vehicle/damage/vehicle_damage_controller.h"
#include "vehicle/wheel/wheel.h"

using namespace engine;
using namespace Vantor;

namespace {

// The result of Get is dereferenced unchecked, so the car must carry a damage controller.
VehicleDamageController& DamageOf(CarController& car) {
    return *car.Object().Get<VehicleDamageController>();
}

// Drives the car into a wall 25 m ahead and lets it come to rest.
void Crash(TestStrip& strip, float speed) {
    SceneObject& wall = strip.Scene().AddChild("Wall");
    wall.SetPosition({0, 0, 25});
    // Centred at z 25 and 4 m deep, the wall turns its near face to the car at z 23. It spans x
    // from -10 to 10.
    wall.Add<BoxCollider>().size = {20, 2, 4};
    for (int i = 0; i < 25; ++i) {
        // The whole velocity is set again before each step, so neither drag nor the first contact
        // can slow the car: it keeps being pushed into the wall until the 25 steps are over.
        strip.car.RB().SetVelocity(ForwardAxis * speed);
        strip.Step();
    }
    strip.Advance(1.5f);
}

// How far the deepest dent has moved a vertex, m.
float DeepestDent(const VehicleDamageController& damage) {
    // Stays 0 when there are no damageable meshes, so a test expecting no dent also passes for a
    // car without them.
    float deepest = 0;
    for (const DamageMeshData& mesh : damage.DamageableMeshes()) {
        const std::vector<Vec3>& now = mesh.Renderer->GetMesh().Vertices();
        for (size_t i = 0; i < now.size(); ++i) {
            // Both positions are in the mesh's own space, so moving or turning the car adds
            // nothing. Vertices are paired by index, which needs InitialVerts to keep the order
            // and at least the length of the current mesh.
            deepest = std::max(deepest, glm::distance(now[i], mesh.InitialVerts[i]));
        }
    }
    return deepest;
}

template <class Part>
int CountDead(CarController& car) {
    int dead = 0;
    // Inactive objects are searched too, so a dead part still counts if its object has been
    // switched off. Each IsDead adds 0 or 1.
    for (const Part* part : car.Object().GetAllInChildren<Part>(Search::IncludeInactive)) dead += part->IsDead();
    return dead;
}

// Searches below the car, and neither lookup is checked. Take the reference while the part still
// hangs on the car: once detached it has another parent and is no longer found by name here.
DetachableObject& Part(CarController& car, std::string_view name) {
    return *car.Object().Find(name)->Get<DetachableObject>();
}

TEST(Damage, EveryCatalogueCarCarriesItsDamageModel) {
    for (const char* name : {"fiastro", "dunelle", "solarch"}) {
        TestStrip strip(name);
        VehicleDamageController& damage = DamageOf(strip.car);
        EXPECT_TRUE(damage.IsInited());
        EXPECT_TRUE(damage.IsEnabled());
        // Four panes and ten lamps are all GlassDO, 14 in total.
        EXPECT_EQ(strip.car.Object().GetAllInChildren<GlassDO>().size(), 4 + 10) << name << ": panes and lamps";
        EXPECT_NE(strip.car.EngineDamageableObject, nullptr);
        std::vector<std::string> detachable;
        for (const auto& part : damage.DetachableObjects()) detachable.push_back(part->Object().name);
        // The dunelle has two detachable parts where the other two cars have three.
        EXPECT_EQ(detachable.size(), std::string_view(name) == "dunelle" ? 2 : 3) << name << ": bumpers and spoiler";
        for (const DamageMeshData& mesh : damage.DamageableMeshes()) {
            // A mesh under the wheel view would be deformed by crashes along with the body, so
            // none may be listed. The first wheel stands for the rest.
            EXPECT_FALSE(mesh.Transform->IsWithin(*strip.car.Wheels[0]->WheelView)) << "the tyres are not dented";
        }
        EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
    }
}

TEST(Damage, AHardCrashDentsBreaksLoosensAndWeakensAndARestoreRepairsItAll) {
    // The same crash is repaired both ways, spread over time and at once, and both must end in the
    // same state.
    for (const bool smooth : {true, false}) {
        TestStrip strip("marlow");
        CarController& car = strip.car;
        VehicleDamageController& damage = DamageOf(car);
        damage.SmoothMeshRestore = smooth;
        // Noted before the crash, because the car is expected to be lighter once its front bumper
        // has come loose.
        const float mass = car.RB().Mass();
        Crash(strip, 35);

        EXPECT_GT(DeepestDent(damage), 0.15f);
        EXPECT_GE(CountDead<GlassDO>(car), 2) << "the headlamps at least";
        EXPECT_TRUE(Part(car, "Bumper_Front").IsLoose());
        // The hit is at the front, so damage must not reach the far end of the car.
        EXPECT_FALSE(Part(car, "Bumper_Rear").IsLoose());
        EXPECT_LT(car.RB().Mass(), mass);
        EXPECT_LT(car.EngineHealth(), 0.8f);

        car.RestoreVehicle();
        // Only the smooth restore is still under way after the call; the other has finished before
        // it returns.
        EXPECT_EQ(damage.IsRestoring(), smooth);
        strip.Advance(1.5f);
        EXPECT_FALSE(damage.IsRestoring());
        // Compared without a tolerance: the vertices must return to their saved values themselves,
        // not merely close to them.
        EXPECT_EQ(DeepestDent(damage), 0);
        EXPECT_EQ(CountDead<GlassDO>(car), 0);
        for (const DamageableObjectData& part : damage.DamageableObjects()) {
            EXPECT_EQ(part.Object->HealthPercent(), 1) << part.Object->Object().name;
        }
        for (const Ref<DetachableObject>& part : damage.DetachableObjects()) {
            EXPECT_FALSE(part->IsLoose());
            // A restored part is again a direct child of the car, at its first local position and
            // without a body of its own. A body left behind would go on moving it apart from the
            // car.
            EXPECT_EQ(part->Object().Parent(), &car.Object());
            EXPECT_EQ(part->Object().LocalPosition(), part->InitialPos());
            EXPECT_EQ(part->RB(), nullptr);
        }
        EXPECT_EQ(car.RB().Mass(), mass);
        // A smooth restore makes the body kinematic while it runs, so the car must have been given
        // back to physics by now.
        EXPECT_FALSE(car.RB().IsKinematic());
        EXPECT_EQ(car.EngineHealth(), 1);
        // Gives the car time to settle, to show that it ends on its wheels and upright within 2
        // degrees.
        strip.Advance(2);
        EXPECT_TRUE(car.VehicleIsGrounded());
        EXPECT_LT(Angle(car.Object().Up(), UpAxis), 2);
        EXPECT_THAT(strip.log.Errors(), testing::IsEmpty());
    }
}

TEST(Damage, ASmoothRestoreCutShortBySwitchingTheCarOffLeavesItsBodyAsItWas) {
    struct Case {
        bool kinematic;  // before the restore
        // Whether a second restore is started while the first still runs. By then the body is
        // kinematic because of the first, and that must not be taken for its state before the
        // restore.
        bool restartedFirst;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "kinematic " << c.kinematic << ", restarted " << c.restartedFirst);
        TestStrip strip("marlow");
        CarController& car = strip.car;
        VehicleDamageController& damage = DamageOf(car);
        strip.Advance(0.5f);
        // The height after half a second of settling, against which both the lift and the later
        // drop are measured.
        const float resting = strip.Position().y;
        car.RB().SetKinematic(c.kinematic);
        car.RestoreVehicle();
        strip.Step(6);
        if (c.restartedFirst) {
            car.RestoreVehicle();
            strip.Step(3);
        }
        // These must hold for the rest to mean anything: the restore is caught midway, with the
        // body kinematic and more than 0.2 m up.
        ASSERT_TRUE(damage.IsRestoring());
        ASSERT_TRUE(car.RB().IsKinematic());
        ASSERT_GT(strip.Position().y, resting + 0.2f) << "being lifted";

        // Switching off ends the restore for good; switching on again must not resume it.
        car.Object().SetActive(false);
        car.Object().SetActive(true);
        EXPECT_FALSE(damage.IsRestoring());
        EXPECT_EQ(car.RB().IsKinematic(), c.kinematic);
        // A kinematic body does not fall, so only the dynamic cases can be checked for landing.
        if (c.kinematic) continue;
        strip.Advance(2);
        EXPECT_NEAR(strip.Position().y, resting, 0.02f) << "it drops back onto its wheels";
        EXPECT_TRUE(car.VehicleIsGrounded());
    }
}

TEST(Damage, BreakingGlassIsHeardOnceForEachKindInHalfASecond) {
    TestStrip strip("fiastro");
    std::vector<std::string> heard;
    Tracked listener;
    strip.Service<Audio>().OneShotPlayed.Subscribe(&listener, [&](const AudioClip& clip, float) {
        // Other one-shot sounds are left out, so the list holds glass breaking alone.
        if (clip.Key().starts_with("sounds/glass_")) heard.push_back(clip.Key());
    });
    const auto glass = [&](std::string_view name) -> GlassDO& {
        return *strip.car.Object().Find(name)->Get<GlassDO>();
    };
    std::vector<GlassDO*> panes;
    std::set<GlassShardsType> paneKinds;
    for (GlassDO* part : strip.car.Object().GetAllInChildren<GlassDO>()) {
        // Lamps are GlassDO as well and are told apart from panes by the object's name.
        if (!part->Object().name.starts_with("Glass_")) continue;
        panes.push_back(part);
        paneKinds.insert(part->SoundShardsType);
    }
    ASSERT_FALSE(panes.empty());
    // The panes must not share the lamps' easy kind, or the lamp sound just played would silence
    // them and the count below would not hold.
    EXPECT_THAT(paneKinds, testing::Each(testing::AnyOf(GlassShardsType::Medium, GlassShardsType::Hard)));

    glass("Lamp_Main_L").Kill();
    glass("Lamp_Main_R").Kill();
    strip.Step();
    EXPECT_THAT(heard, testing::ElementsAre("sounds/glass_easy.ogg")) << "two lamps at once are one sound";
    for (GlassDO* pane : panes) pane->Kill();
    strip.Step();
    // One sound from the lamps and one for each kind of pane: with both kinds present, 1 + 2 = 3,
    // however many panes broke.
    EXPECT_EQ(heard.size(), 1 + paneKinds.size()) << "the panes, once for each kind";

    // Just over the half second for which a kind stays silent after it was heard.
    strip.Advance(0.6f);
    glass("Lamp_Brake_L").Kill();
    strip.Step();
    EXPECT_EQ(heard.back(), "sounds/glass_easy.ogg") << "half a second later a lamp is heard again";
}

TEST(Damage, AGentleKnockOrASwitchedOffModelDoesNothing) {
    // Builds a fresh car for each call, so the three results don't depend on one another.
    const auto dentAfter = [](float speed, bool enabled) {
        TestStrip strip("brisko", [&](CarController& car) { DamageOf(car).SetEnabled(enabled); });
        Crash(strip, speed);
        return DeepestDent(DamageOf(strip.car));
    };
    EXPECT_EQ(dentAfter(0.8f, true), 0);
    EXPECT_EQ(dentAfter(30, false), 0);
    // The same speed with the model on does dent the car, which shows that the 0 before it comes
    // from the switch and not from a weak crash.
    EXPECT_GT(dentAfter(30, true), 0.05f);
}

TEST(Damage, DentingOneCarLeavesAnotherOfTheSameModelAlone) {
    TestStrip strip("kessaro");
    const Template build = LoadCarTemplate(strip.Service<Assets>(), "data/cars/kessaro.json");
    SceneObject& other = build(strip.Scene());
    // 10 m to the side, out of the path of the crashing car, and placed before it is switched on.
    other.SetPosition({10, 0, 0});
    other.SetActive(true);
    const Mesh& pristine = other.Find("Body")->Get<MeshRenderer>()->GetMesh();
    // A copy, not a reference: if the two cars shared vertices, a reference would change with them
    // and hide it.
    const std::vector<Vec3> before = pristine.Vertices();

    Crash(strip, 30);
    const Mesh& dented = strip.car.Object().Find("Body")->Get<MeshRenderer>()->GetMesh();
    EXPECT_NE(dented.Vertices(), before);
    // The mesh is fetched again, so a mesh swapped in the renderer would be noticed as well as one
    // changed in place.
    EXPECT_EQ(other.Find("Body")->Get<MeshRenderer>()->GetMesh().Vertices(), before);
    EXPECT_EQ(DeepestDent(*other.Get<VehicleDamageController>()), 0);
}

TEST(Damage, ALooseBumperHangsOnItsHingeUntilTheWindTearsItOff) {
    // With the automatic gearbox the throttle alone is enough to bring the car up to speed.
    TestStrip strip("grullo", [](CarController& car) { car.Gearbox.AutomaticGearBox = true; });
    DetachableObject& bumper = Part(strip.car, "Bumper_Front");
    int losses = 0;
    int detachments = 0;
    bumper.OnLoseAction.Subscribe(&strip.driver, [&] { ++losses; });
    bumper.OnDetachAction.Subscribe(&strip.driver, [&] { ++detachments; });
    bumper.SetDamageForce(1000);
    strip.Advance(1);
    ASSERT_TRUE(bumper.IsLoose());
    ASSERT_NE(bumper.Hinge(), nullptr);
    EXPECT_NE(bumper.RB(), nullptr);
    EXPECT_FALSE(bumper.IsDetached()) << "standing, it only hangs";
    // InitialPos is local to the car, so it is taken to world space first. The hinge lets the
    // bumper swing but holds it within half a metre of its place.
    EXPECT_LT(glm::distance(bumper.Object().Position(), strip.car.Object().TransformPoint(bumper.InitialPos())), 0.5f);

    strip.driver.throttle = 1;
    ASSERT_TRUE(strip.StepUntil([&] { return bumper.IsDetached(); }, 20));
    // The chosen joint can still be read after detaching, and its speed limit is what the car has
    // just passed.
    EXPECT_GT(strip.car.CurrentSpeed(), bumper.ChosenJoint()->maxDetachSpeed);
    EXPECT_EQ(bumper.Hinge(), nullptr);
    EXPECT_NE(bumper.Object().Parent(), &strip.car.Object());
    // Coming loose and coming off are separate events, and each is raised once in the whole
    // course.
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(detachments, 1);
    strip.driver.throttle = 0;
    strip.Advance(2);
    EXPECT_GT(glm::distance(bumper.Object().Position(), strip.car.Object().Position()), 5) << "left behind";
    EXPECT_LT(bumper.Object().Position().y, 1) << "on the road";
}

TEST(Damage, APartWithoutAHingeFallsOffAsSoonAsItComesLoose) {
    TestStrip strip("grullo");
    DetachableObject& bumper = Part(strip.car, "Bumper_Front");
    // Emptied before the damage, so that there is no hinge to choose when the bumper comes loose.
    bumper.Joints.clear();
    bumper.SetDamageForce(1000);
    ASSERT_TRUE(bumper.IsLoose());
    // The bumper is loose as soon as it is hit, but leaves the car only in the step that follows.
    strip.Step();
    EXPECT_TRUE(bumper.IsDetached());
    EXPECT_NE(bumper.Object().Parent(), &strip.car.Object());
}

TEST(Damage, ADeadWheelRollsAwayAndARestorePutsItBack) {
    TestStrip strip("marlow");
    Wheel& wheel = *strip.car.Wheels[0];
    SceneObject& view = *wheel.WheelView;
    strip.Advance(0.5f);
    // The world height of the wheel's first position, carried by the car body. It shows how far
    // the body sinks, even when the wheel itself is gone.
    const auto corner = [&] { return strip.car.Object().TransformPoint(wheel.InitialPos()).y; };
    const float height = corner();
    wheel.SetDamage(50);
    EXPECT_NEAR(Angle(view.Children()[0]->Forward(), strip.car.Object().Forward()), 2.5f, 0.1f) << "half its 5 degrees";
    wheel.Kill();
    strip.Advance(2);
    // A dead wheel gives no more support: its physics wheel stops, and its view leaves the car
    // with a body of its own.
    EXPECT_FALSE(wheel.IsGrounded());
    EXPECT_FALSE(strip.car.Object().Find("Suspension_FL")->Get<PhysicsWheel>()->IsRunning());
    EXPECT_FALSE(view.IsWithin(strip.car.Object()));
    EXPECT_NE(view.Get<RigidBody>(), nullptr);
    EXPECT_LT(corner(), height - 0.1f) << "the corner has dropped";

    strip.car.RestoreVehicle();
    // Long enough for the restore and for the car to settle, so that the corner can be compared to
    // within 1 cm.
    strip.Advance(3);
    EXPECT_TRUE(view.IsWithin(strip.car.Object()));
    EXPECT_EQ(view.Get<RigidBody>(), nullptr);
    EXPECT_TRUE(wheel.IsGrounded());
    EXPECT_LT(Angle(view.Children()[0]->Forward(), strip.car.Object().Forward()), 0.5f);
    EXPECT_NEAR(corner(), height, 0.01f);
}

TEST(Damage, ADentedPanelsColliderFollowsItsMesh) {
    // A crate of a vehicle, with neither wheels nor hull but its one panel, dropped onto the ground.
    TestApp app;
    app.frameTime = Clock::FixedStep;
    app.Scene().AddChild("Ground").Add<PlaneCollider>();
    // Kept inactive until the body, panel and settings are in place, so the damage controller
    // starts with all of them.
    SceneObject& crate = app.Scene().AddInactiveChild("Crate");
    crate.SetPosition({0, 1, 0});
    crate.Add<RigidBody>().SetMass(100);
    crate.Add<VehicleController>();
    SceneObject& panel = crate.AddChild("Panel");
    const std::shared_ptr<const Mesh> box = Mesh::Box(Vec3(1));
    panel.Add<MeshRenderer>(box, std::vector<SharedMaterial>{});
    // Collider and renderer start from the same vertices, so any later difference would come from
    // the dent.
    panel.Add<MeshCollider>().SetMesh(box->Vertices(), box->Indices());
    auto& damage = crate.Add<VehicleDamageController>();
    damage.DeformMultiplier = 5;
    damage.MaxDeformRadiusInMaxMag = 10;
    damage.UseNoise = false;
    crate.SetActive(true);
    ASSERT_NE(damage.DamageableMeshes().at(0).MeshCollider, nullptr);

    crate.Get<RigidBody>()->SetVelocity(-UpAxis * 10.0f);
    app.Advance(3);
    EXPECT_GT(DeepestDent(damage), 0.1f);
    // An undented box of 1 m rests with its middle at 0.5. Lying lower than 0.45 shows that the
    // collider was dented too; a dent in the drawn mesh alone would leave it at 0.5.
    EXPECT_LT(crate.Position().y, 0.5f - 0.05f) << "it rests on its dented underside";
}

TEST(Damage, ZeroesInItsValuesKeepEverythingFinite) {
    TestStrip strip("marlow", [](CarController& car) {
        VehicleDamageController& damage = DamageOf(car);
        // Zero limits and zero health could turn a ratio into infinity or NaN, which would then
        // spread to vertices and positions.
        damage.MaxCollisionMagnitude = 0;
        damage.MaxImpulseMagnitude = 0;
        car.EngineDamageableObject->Health = 0;
    });
    Part(strip.car, "Bumper_Front").SetDamageForce(1000);
    // Done before any step has run, while the loosened bumper can still be found below the car.
    for (PartJoint& joint : Part(strip.car, "Bumper_Front").Joints) joint.maxDetachSpeed = 0;
    Crash(strip, 30);
    for (const DamageMeshData& mesh : DamageOf(strip.car).DamageableMeshes()) {
        // The length is not finite if any of the three coordinates is not, so one check covers the
        // vertex.
        for (const Vec3 vertex : mesh.Renderer->GetMesh().Vertices()) ASSERT_TRUE(std::isfinite(glm::length(vertex)));
    }
    EXPECT_TRUE(std::isfinite(strip.Position().z));
    EXPECT_EQ(strip.car.EngineHealth(), 0);
}

}  // namespace
