#pragma once

#include "engine/scene/component.h"

// A scene binds Quit to a button's click.
class QuitGame : public engine::Component {
public:
    void Quit();
};
