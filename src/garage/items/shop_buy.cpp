#include "garage/items/shop_buy.h"

#include "player/inventory_manager.h"
#include "player/names.h"

void ShopBuy::BuyStartBox(int price) {
    InventoryManager& inventory = *InventoryManager::Instance;
    if (inventory.GetCurrencyAmount(items::Gold) < price) return notEnaughWindow->SetActive(true);
    inventory.RemoveItem(items::Gold, price);
    inventory.AddItem(items::StartBoxContainer, 1);
    successWindow->SetActive(true);
}
