#pragma once

#include "garage/items/card_reveal_popup.h"

class ContainerManager : public CardRevealPopup {
public:
    const ContainerSO* container = nullptr;

    // Draws, grants, shows and counts. The caller takes the container out of the inventory.
    void OpenContainer(const ContainerSO& opened);

private:
    engine::Vec2 PrePlacement() const override { return {StartPoint().x, 0}; }
};
