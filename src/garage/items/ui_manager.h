#pragma once

#include <string>

#include "engine/scene/scene_object.h"

// Opens the inventory window and web pages.
class UIManager : public engine::Component {
public:
    engine::Template inventoryTemplate;

    // Makes a new window, which its close button destroys.
    void OpenInventory();
    void OpenUrl(const std::string& url);
};
