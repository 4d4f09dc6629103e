#include "garage/items/ui_inventory_new_items_indicator.h"

#include "garage/items/inventory_display.h"
#include "player/inventory_manager.h"
#include "player/preference_keys.h"

using namespace engine;

void UI_InventoryNewItemsIndicator::OnEnable() {
    InventoryManager::OnNewItemsAdded.Subscribe(this, &UI_InventoryNewItemsIndicator::UpdateIndicator);
    InventoryDisplay::OnNewItemsViewed.Subscribe(this, &UI_InventoryNewItemsIndicator::UpdateIndicator);
    UpdateIndicator();
}

void UI_InventoryNewItemsIndicator::OnDisable() {
    InventoryManager::OnNewItemsAdded.Unsubscribe(this);
    InventoryDisplay::OnNewItemsViewed.Unsubscribe(this);
}

void UI_InventoryNewItemsIndicator::UpdateIndicator() {
    const int count = Service<Preferences>().GetInt(prefs::NewInventoryItemsCount);
    if (indicatorCircle) {
        indicatorCircle->SetActive(count > 0);
    } else if (count <= 0) {
        LogWarning("indicatorCircle is null or has been destroyed");
    }
    if (count > 0) newItemsCountText->text = count < 100 ? std::to_string(count) : "99+";
}
