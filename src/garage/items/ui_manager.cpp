#include "garage/items/ui_manager.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"

using namespace engine;

void UIManager::OpenInventory() {
    if (!inventoryTemplate) return LogError("The inventory template is not assigned");
    Instantiate(inventoryTemplate, GetWorld().Scenes().ActiveRoot()).SetPosition(Vec3(0));
}

void UIManager::OpenUrl(const std::string& url) {
    Service<Device>().OpenUrl(url);
}
