/*
 * Builds the region pop-up and the RegionManager behind it. A tab that turns on calls the
 * manager's setter, and RegionTabs carries the stored region back to the tabs. The manager is
 * returned so that the settings screen can open the pop-up through it.
 */
#include "ads/region_manager.h"
#include "player/names.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"

using namespace engine;
using namespace theme;

namespace {

// Shows the stored region as the chosen tab whenever the pop-up opens.
class RegionTabs final : public Component {
public:
    RegionTabs(RegionManager& region, Toggle& russia, Toggle& other)
        : region_(region), russia_(russia), other_(other) {}

    void OnEnable() override {
        // Any stored value other than regions::Russia lights the second tab.
        const bool isRussia = region_->GetCurrentRegion() == regions::Russia;
        // Set without notifying, or showing the stored region would run the subscriptions below
        // and set it again.
        russia_->SetOnWithoutNotify(isRussia);
        other_->SetOnWithoutNotify(!isRussia);
    }

private:
    Ref<RegionManager> region_;
    Ref<Toggle> russia_;
    Ref<Toggle> other_;
};

}  // namespace

RegionManager& AddRegionChoice(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Region", "Region.Title", WindowSize::Small);
    Text(window.body, "Region.Text", Body.Wrapped());
    SceneObject& tabs = TabBar(window.body, {.name = "Regions"});
    Toggle& russia = Tab(tabs, "Region.Russia", {.name = regions::Russia, .flex = Wide});
    Toggle& other = Tab(tabs, "Region.Other", {.name = regions::Other, .flex = Wide});
    Text(window.body, "Region.Note", Caption.Wrapped());

    auto& region = home.root.AddChild("RegionManager").Add<RegionManager>();
    region.regionSelectionPopup = window.root;
    region.AdsButton = home.menus.freeGoldButton.Object();
    window.root.Add<RegionTabs>(region, russia, other);
    // Changing tabs turns one toggle off and another on, so the check on `on` lets just the newly
    // chosen tab set the region.
    russia.ValueChanged.Subscribe(&region, [&region](bool on) {
        if (on) region.SetRegionRussia();
    });
    other.ValueChanged.Subscribe(&region, [&region](bool on) {
        if (on) region.SetRegionOther();
    });
    return region;
}
