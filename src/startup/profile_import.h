#pragma once

#include <string>

namespace engine {
class Preferences;
}

// The steps that write a downloaded profile into the save. A step that returns false has written nothing. The last
// three throw JsonError for a text that is not well-formed JSON.

bool ProcessInventoryData(engine::Preferences& preferences, const std::string& text);
bool ProcessCarsData(engine::Preferences& preferences, const std::string& text);
bool ProcessPromoCodes(engine::Preferences& preferences, const std::string& text);
bool ProcessLotteryStates(engine::Preferences& preferences, const std::string& text);

bool IsFirstLaunch(const std::string& inventory, const std::string& cars, const std::string& promoCodes);
