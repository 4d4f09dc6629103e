/*
 * Rebuilds the whole list of payment notices on enabling and on each change of the owned cars
 * while enabled.
 */
#include "garage/cars/compensation_messages_ui.h"

#include "engine/ui/label.h"
#include "player/inventory_manager.h"

using namespace engine;

void CompensationMessagesUI::OnEnable() {
    InventoryManager::OnCarsChanged.Subscribe(this, &CompensationMessagesUI::RefreshMessages);
    // Shows notices added while this was disabled, when no event could reach it.
    RefreshMessages();
}

void CompensationMessagesUI::OnDisable() {
    InventoryManager::OnCarsChanged.Unsubscribe(this);
}

void CompensationMessagesUI::RefreshMessages() {
    const auto& messages = InventoryManager::Instance->compensationMessages;
    messagesParent->DestroyChildren();
    for (const CompensationMessage& notice : messages)
        Instantiate(messageTemplate, *messagesParent).GetInChildren<Label>()->text = notice.message;
    noCompensationMessages->SetActive(messages.empty());
}
