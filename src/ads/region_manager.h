#pragma once

#include <string>

#include "engine/scene/component.h"
#include "player/preference_keys.h"

// Turns on the rewarded-ad network that serves the player's region, and lets the player choose the region. The server
// tells the region at every start, so a choice made here lasts until the next one.
class RegionManager : public engine::Component {
public:
    static constexpr const char* RegionKey = prefs::PlayerRegion;

    engine::Ref<engine::SceneObject> regionSelectionPopup;  // optional
    // The network adapters: Yandex Mobile Ads for "Russia", Google AdMob for "Other". Either may be unset.
    engine::Ref<engine::Component> russiaRewardedScript;
    engine::Ref<engine::Component> otherAdsScript;
    engine::Ref<engine::SceneObject> AdsButton;  // shown for "Other"

    // Before the adapters' first frames, so that only the chosen one starts loading.
    int Order() const override { return -10; }
    void Start() override;

    void ShowRegionSelectionPopup();
    void SetRegionRussia();
    void SetRegionOther();
    // "Russia" when none is stored.
    std::string GetCurrentRegion() const;

private:
    void SetRegion(const char* region);
    void UpdateAdsComponents();
};
