#pragma once

#include "engine/scene/scene_object.h"

// Sells the start box.
class ShopBuy : public engine::Component {
public:
    engine::Ref<engine::SceneObject> notEnaughWindow;
    engine::Ref<engine::SceneObject> successWindow;

    // The price is in Gold.
    void BuyStartBox(int price);
};
