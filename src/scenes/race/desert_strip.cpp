/*
 * Builds the race track: scenery, ground, barriers, a route for each car, the grid, two finishes
 * and the confetti. AddDesertStrip makes them under one object and hands references to the
 * GameController and the RaceManager, which use them during the race. The finishes and the
 * confetti are made inactive and wait to be activated. Positions derive from the constants in the
 * strip namespace, so the visible model has to agree with those.
 */
#include "scenes/race/desert_strip.h"

#include "engine/core/assets.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world.h"
#include "race/bot/base_ai_control.h"
#include "race/finish_trigger.h"
#include "race/game_controller.h"
#include "race/race_manager.h"
#include "race/random_skybox.h"
#include "scenes/theme/style.h"
#include "vehicle/ground/ground_entity.h"
#include "vehicle/route/ai_path.h"

using namespace engine;
using namespace Vantor;

namespace {

constexpr const char* StripModel = "models/desert/strip.glb";
constexpr const char* FinishModel = "models/desert/finish.glb";
constexpr float VolumeHeight = 6;  // m
constexpr float FlatOut = 250;     // m/s: the bot gives full throttle only for twice its speed

// Takes the box by its two corners, in the object's own space, and returns the collider so that a
// caller can turn it into a trigger.
BoxCollider& AddBox(SceneObject& object, Bounds box) {
    auto& collider = object.Add<BoxCollider>();
    collider.center = box.Center();
    collider.size = box.Size();
    return collider;
}

void AddGround(SceneObject& parent) {
    SceneObject& ground = parent.AddChild("Ground");
    ground.Add<PlaneCollider>();
    ground.Add<ObjectGroundEntity>().GroundType = GroundType::Asphalt;
}

// Higher and thicker than they are drawn, so that no car gets over or through them.
void AddBarriers(SceneObject& parent) {
    using namespace strip;
    constexpr float Height = 3;
    constexpr float Thickness = 4;
    constexpr float Section = 120;  // long boxes make contacts jitter
    SceneObject& barriers = parent.AddChild("Barriers");
    // The sections fill the strip exactly: 1560 m / 120 m = 13, the last from 1380 to 1500.
    // Another length could make the last one stick out past the end.
    for (float z = Start; z < End; z += Section) {
        // The left wall spans -11 to -7 and the right one 7 to 11, so the thickness goes outward
        // and the full width stays free.
        for (const float x : {-HalfWidth - Thickness, HalfWidth}) {
            AddBox(barriers.AddChild("Side"), {{x, 0, z}, {x + Thickness, Height, z + Section}});
        }
    }
    for (const float z : {Start - Thickness, End}) {
        AddBox(barriers.AddChild("End"), {{-HalfWidth, 0, z}, {HalfWidth, Height, z + Thickness}});
    }
}

SceneObject& AddStart(SceneObject& parent, float lane) {
    SceneObject& start = parent.AddChild("Start");
    start.SetLocalPosition({lane, 0, 0});
    return start;
}

SceneObject& AddFinish(SceneObject& parent, std::string name, float distance) {
    constexpr float Depth = 10;  // m, well over one physics step's travel
    // Inactive, so that neither the model nor the trigger plays a part until this finish is the
    // one in use.
    SceneObject& finish = parent.AddInactiveChild(std::move(name));
    finish.SetLocalPosition({0, 0, distance});
    AddModel(finish, FinishModel);
    // The volume starts at the line and extends beyond it: for the quarter mile, from 402 to 412
    // m. A car touches it on arrival and not before.
    AddBox(finish, {{-strip::HalfWidth, 0, 0}, {strip::HalfWidth, VolumeHeight, Depth}}).isTrigger = true;
    finish.Add<FinishTrigger>();
    return finish;
}

AIPath& AddRoute(SceneObject& parent, std::string name, float lane, float from) {
    constexpr float Spacing = 20;  // m
    SceneObject& object = parent.AddChild(std::move(name));
    auto& route = object.Add<AIPath>();
    route.LoopedPath = false;
    route.MaxSpeedLimit = FlatOut;
    // From 0 this gives 75 waypoints, the last at 1480. The route goes on well past the half mile,
    // so a car still has a target after the finish.
    for (float z = from; z < strip::End; z += Spacing) {
        SceneObject& point = object.AddChild("Waypoint");
        point.SetLocalPosition({lane, 0, z});
        route.Waypoints.push_back({.Point = point, .SpeedLimit = FlatOut});
    }
    return route;
}

void AddRoutes(SceneObject& parent, GameController& setUp) {
    // The player's target keeps the lead it starts with; with none, a fast car overtakes it and leaves the road.
    constexpr float TargetLead = 20;  // m
    setUp.userAIPath = AddRoute(parent, "Player route", strip::PlayerLane, TargetLead);
    setUp.UserSteeringAggressiveness = 10;

    auto driver = std::make_shared<RaceAIConfigAsset>();
    // The same value as the route's limits, so that neither cap holds the bot back before the
    // other.
    driver->AIConfig.MaxSpeed = FlatOut;
    setUp.aiPath = AddRoute(parent, "Bot route", strip::BotLane, 0);
    setUp.aiPath->AIConfigAsset = std::move(driver);

    SceneObject& zone = parent.AddChild("Bot nitrous zone");
    // The zone opens 100 m from the grid and lasts to the half mile, so it covers the quarter
    // mile's finish as well.
    AddLaneVolume(zone, strip::BotLane, 100, strip::HalfMile);
    zone.Add<AITrigger>().BoostProbability = 1;
}

// Puts its object in front of the camera, wherever the view has stopped.
class AheadOfCamera final : public Component {
public:
    // The place is taken once per activation, so the confetti does not follow a camera that moves
    // later. Without a main camera the object stays where it was.
    void OnEnable() override {
        constexpr float Distance = 7;  // m
        if (const Camera* camera = Camera::Main(GetWorld())) {
            Object().SetPosition(camera->Object().Position() + camera->Object().Forward() * Distance);
        }
    }
};

SceneObject& AddConfetti(SceneObject& parent) {
    SceneObject& confetti = parent.AddInactiveChild("Confetti");
    // Turns the object's forward axis straight up. World forward serves as the second axis,
    // because a direction cannot be its own up reference.
    confetti.SetLocalRotation(LookRotation(UpAxis, ForwardAxis));
    confetti.Add<AheadOfCamera>();
    auto& paper = confetti.Add<ParticleEmitter>();
    paper.texture = "images/effects/confetti.png";
    paper.palette = {theme::BrightAccent, theme::Paper, theme::Bad, theme::Info, theme::Good};
    // Enough for the whole show: a burst of 400 plus 100 a second for 3 seconds makes 700.
    paper.maxParticles = 700;
    paper.burst = 400;
    paper.rate = 100;
    paper.duration = 3;
    paper.birthBox = {12, 6, 2};
    paper.startSize = 0.2f;
    paper.startSpeed = 12;
    paper.startLifetime = 5;
    paper.variation = 0.5f;
    paper.spread = 50;
    paper.gravity = 4;
    paper.drag = 2.2f;
    paper.fadeOut = 0.15f;
    paper.spin = 540;
    paper.tumbles = true;
    paper.playOnEnable = true;
    return confetti;
}

}  // namespace

void AddDesertStrip(SceneObject& root, GameController& setUp, RaceManager& race) {
    SceneObject& track = root.AddChild("Strip");
    AddModel(track.AddChild("Scenery"), StripModel);
    track.AddChild("Sky").Add<RandomSkybox>().skyboxes = {"sunset", "dawn", "afternoon"};
    AddGround(track);
    AddBarriers(track);
    AddRoutes(track, setUp);

    // The player's place comes first and the bot's second.
    setUp.StartPositions = {AddStart(track, strip::PlayerLane), AddStart(track, strip::BotLane)};
    setUp.FinishQuarterMileTemplate = AddFinish(track, "Quarter mile", strip::QuarterMile);
    setUp.FinishHalfMileTemplate = AddFinish(track, "Half mile", strip::HalfMile);
    race.finishLine = setUp.FinishQuarterMileTemplate;
    race.confetiTemplate = AddConfetti(track);
}

std::vector<std::function<void(World&)>> DesertStripPreload() {
    return {[](World& world) { Model::Load(world.Service<Assets>(), StripModel); },
            [](World& world) { Model::Load(world.Service<Assets>(), FinishModel); }};
}

void AddLaneVolume(SceneObject& object, float lane, float from, float to) {
    // Around lanes at -2.6 and 2.6 this gives -4.6 to -0.6 and 0.6 to 4.6. The volumes stay 1.2 m
    // apart, so a car that keeps to its lane does not set off the other's.
    constexpr float HalfLane = 2;
    AddBox(object, {{lane - HalfLane, 0, from}, {lane + HalfLane, VolumeHeight, to}}).isTrigger = true;
}
