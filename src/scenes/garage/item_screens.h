#pragma once

struct GarageHome;

namespace engine {
class SceneObject;
}

// Returns an object that becomes active when the inventory is first opened and stays so for the rest of the visit.
engine::SceneObject& AddInventory(GarageHome& home);
void AddStartBox(GarageHome& home);
void AddLottery(GarageHome& home);
