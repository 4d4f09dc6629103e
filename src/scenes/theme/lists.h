#pragma once

#include "engine/ui/scroll_view.h"
#include "scenes/theme/content.h"

namespace theme {

struct ListParts {
    engine::ScrollView& view;
    engine::SceneObject& content;  // the parent of the items
    engine::Label& emptyNote;      // shown while no item is
};

// A list fills its parent unless the box gives it a size. The box's gap, padding and alignment go to the content.
ListParts ScrollColumn(Parent parent, const Words& emptyNote, const Box& box = {});
ListParts ScrollRow(Parent parent, const Words& emptyNote, const Box& box = {});
ListParts ScrollGrid(Parent parent, Vec2 cell, const Words& emptyNote, const Box& box = {});

}  // namespace theme
