#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "player/items.h"

// Answers three questions about an item: its record, its name for the player, and its icon.
class ItemManager : public engine::Component {
public:
    static inline engine::Ref<ItemManager> Instance;

    const AllItems* allItems = nullptr;

    void Awake() override;

    // Null, with a warning, when no record has that asset name.
    const DataAsset* GetItemByFileName(std::string_view filename) const;
    std::string GetDisplayName(const DataAsset* item) const;
    // The picture's asset path; empty when there is none.
    std::string GetItemSprite(const DataAsset* item) const;
};
