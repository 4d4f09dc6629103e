#pragma once

#include "scenes/garage/garage_home.h"

// The list of what was paid for duplicate cars.
void AddMessages(GarageHome& home);
