/*
 * Opens a container by granting the drawn prizes first and then handing the same list to the
 * inherited popup, so the cards match what the inventory received.
 */
#include "garage/items/container_manager.h"

#include "engine/core/random.h"
#include "garage/items/prize_draw.h"
#include "player/inventory_manager.h"
#include "player/stats_manager.h"

using namespace engine;

void ContainerManager::OpenContainer(const ContainerSO& opened) {
    const std::vector<Prize> drops = DrawFromContainer(opened, Service<Random>());
    for (const Prize& prize : drops) InventoryManager::Instance->AddItem(prize.item->name, prize.quantity);
    ShowWinPopup(drops);
    StatsManager::Instance->AddContainerOpenCount(opened.name);
}
