/*
 * Stores the player's region and keeps the matching ad adapter enabled. Start applies a stored
 * region, and the two setters store a new one and apply it at once, both ending in
 * UpdateAdsComponents, which reads the value back from the preferences.
 */
#include "ads/region_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "player/names.h"

using namespace engine;

namespace {

void Enable(const Ref<Component>& adapter, bool enabled) {
    // An adapter the scene left unset is skipped, so one region can go without a network.
    if (adapter) adapter->SetEnabled(enabled);
}

}  // namespace

void RegionManager::Start() {
    // With nothing stored the adapters keep what the scene gave them.
    if (Service<Preferences>().HasKey(RegionKey)) UpdateAdsComponents();
}

void RegionManager::ShowRegionSelectionPopup() {
    if (!regionSelectionPopup) return LogError("Region selection popup reference is not set in RegionManager.");
    regionSelectionPopup->SetActive(true);
}

void RegionManager::SetRegionRussia() {
    SetRegion(regions::Russia);
}

void RegionManager::SetRegionOther() {
    SetRegion(regions::Other);
}

std::string RegionManager::GetCurrentRegion() const {
    return Service<Preferences>().GetString(RegionKey, regions::Russia);
}

// Written without a save: the next start brings the server's region anyway.
void RegionManager::SetRegion(const char* region) {
    Service<Preferences>().SetString(RegionKey, region);
    UpdateAdsComponents();
}

// A stored value other than the two known regions matches neither branch and leaves both adapters
// as they are.
void RegionManager::UpdateAdsComponents() {
    const std::string region = GetCurrentRegion();
    if (region == regions::Russia) {
        Enable(russiaRewardedScript, true);
        Enable(otherAdsScript, false);
    } else if (region == regions::Other) {
        Enable(russiaRewardedScript, false);
        Enable(otherAdsScript, true);
        if (AdsButton) AdsButton->SetActive(true);
    }
}
