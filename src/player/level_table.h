#pragma once

#include <map>

struct LevelRow {
    int experience;  // the cumulative FreeEXP that the level needs
    int maxCarTier;  // the highest tier it lets the player buy
};

// By level, 1 to 100.
using LevelTable = std::map<int, LevelRow>;

LevelTable MakeLevelTable();
