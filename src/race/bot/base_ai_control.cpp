/*
 * Hands the bot's controls to its car and tracks the nitrous zone it is in.
 */
#include "race/bot/base_ai_control.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"

using namespace engine;

namespace Vantor {

void BaseAIControl::Start() {
    car_ = Object().Get<CarController>();
    car_->SetCarControl(this);
}

void BaseAIControl::OnTriggerEnter(Collider& other) {
    auto* trigger = other.Object().Get<AITrigger>();
    // Entering the active zone again does not draw a second time.
    if (trigger && activeTrigger_ != trigger) SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // Only the active zone's exit counts: after entering B from within A, leaving A keeps B.
    if (activeTrigger_ && &activeTrigger_->Object() == &other.Object()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(AITrigger* trigger) {
    activeTrigger_ = trigger;
    // One draw on entry decides for the whole stay, and null ends the boost.
    boost_ = trigger && trigger->Boost() && Service<Random>().Value() < trigger->BoostProbability;
}

}  // namespace Vantor
