/*
 * Shows the agreement panel at start unless acceptance is already stored, and on acceptance stores
 * it, hides the panel and reports the event.
 */
#include "startup/agreement_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "services/analytics.h"

using namespace engine;

void AgreementManager::Start() {
    if (Service<Preferences>().GetInt(AgreementKey) == 1) {
        objectToHide->SetActive(false);
        return;
    }
    objectToHide->SetActive(true);
    // Reached only while the panel is shown, so AcceptAgreement cannot run once acceptance was
    // found.
    acceptButton->Clicked.Subscribe(this, &AgreementManager::AcceptAgreement);
}

void AgreementManager::AcceptAgreement() {
    auto& save = Service<Preferences>();
    save.SetInt(AgreementKey, 1);
    save.Save();
    objectToHide->SetActive(false);
    Service<Analytics>().DesignEvent("UI:AgreementAccepted");
}
