#pragma once

#include "scenes/garage/garage_home.h"

// The bottom of the home screen: the owned cars, the sale with its confirmation, and the race button.
void AddCarousel(GarageHome& home, engine::SceneObject& spawnPoint);
