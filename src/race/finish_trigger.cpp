/*
 * Filters what enters the finish volume by the collider's tag and registers the player's or the
 * enemy's finish with the RaceManager.
 */
#include "race/finish_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "race/race_manager.h"

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.Object().tag;
    if (tag != car_tags::Player && tag != car_tags::Enemy) return;
    engine::LogInfo("Finish line crossed by {}", tag);
    RaceManager::Instance->RegisterFinish(tag);
}
