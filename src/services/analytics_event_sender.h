#pragma once

#include <string>

#include "engine/scene/component.h"

// Sends a design event; a scene binds SendEvent to a button's click.
class AnalyticsEventSender : public engine::Component {
public:
    std::string eventName = "CustomEvent";

    void SendEvent();
};
