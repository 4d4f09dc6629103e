#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

// The badge that counts the items added since the inventory window last listed them.
class UI_InventoryNewItemsIndicator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> indicatorCircle;
    engine::Ref<engine::Label> newItemsCountText;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateIndicator();
};
