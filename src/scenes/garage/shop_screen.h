/*
 * Declares the function that adds the car shop to the garage.
 */
#pragma once

#include "scenes/garage/garage_home.h"

void AddShop(GarageHome& home);
