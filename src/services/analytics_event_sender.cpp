/*
 * Sends the component's event name to Analytics as a design event, or only logs a warning when the
 * name is empty.
 */
#include "services/analytics_event_sender.h"

#include "engine/core/log.h"
#include "services/analytics.h"

using namespace engine;

void AnalyticsEventSender::SendEvent() {
    if (eventName.empty()) return LogWarning("Event name is empty. Please set a valid event name in the inspector.");
    Service<Analytics>().DesignEvent(eventName);
    LogInfo("Event sent: {}", eventName);
}
