#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

class RaceManager;
namespace Vantor {
class GameController;
}

// The strip runs along +z from the grid at z = 0. All in metres.
namespace strip {
inline constexpr float PlayerLane = -2.6f;
inline constexpr float BotLane = 2.6f;
inline constexpr float HalfWidth = 7;  // to the barriers
inline constexpr float Start = -60;
inline constexpr float End = 1500;
inline constexpr float QuarterMile = 402;
inline constexpr float HalfMile = 805;
}  // namespace strip

// The scenery, its colliders, the grid, both routes and both finishes.
void AddDesertStrip(engine::SceneObject& root, Vantor::GameController& setUp, RaceManager& race);
std::vector<std::function<void(engine::World&)>> DesertStripPreload();

// Makes the object a trigger volume over one lane, between two distances from the grid.
void AddLaneVolume(engine::SceneObject& object, float lane, float from, float to);
