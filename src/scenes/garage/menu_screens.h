#pragma once

struct GarageHome;
class RegionManager;

// The garage's pop-ups and the windows behind the top bar's settings and the menus' offers and leaderboard.

// The user agreement, the first of the pop-ups, until the player accepts it.
void AddAgreement(GarageHome& home);
// The invitation to the game's channel. Its button to join is there once the channel's link is configured.
void AddChannelInvitation(GarageHome& home);
// The region pop-up; the settings window opens it.
RegionManager& AddRegionChoice(GarageHome& home);
void AddSettings(GarageHome& home, RegionManager& region);
void AddLeaderboard(GarageHome& home);
void AddOffers(GarageHome& home);
