#pragma once

struct GarageHome;

// The pop-ups that greet the player, each in its slot of the home's queue.
void AddNicknamePrompt(GarageHome& home);
void AddLevelReward(GarageHome& home);
void AddDailyPrize(GarageHome& home);

// Windows opened from the home screen.
void AddProfile(GarageHome& home);
void AddPromoCodes(GarageHome& home);
