#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades its widget and everything below it.
class OpacityGroup final : public Component {
public:
    float alpha = 1;
    bool takesPointer = true;  // false lets the pointer through all of it
};

}  // namespace engine
