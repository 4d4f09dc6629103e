#pragma once

#include "scenes/garage/garage_home.h"

// The upgrade screen, and the badge on its button.
void AddUpgrades(GarageHome& home);
