/*
 * Probes the connection in an endless task begun at Start and switches the offline panel and
 * status text to match each answer. Probes cannot overlap, because the loop awaits one answer and
 * then a pause before it asks again.
 */
#include "startup/internet_connection_checker.h"

#include "engine/scene/scene_object.h"
#include "engine/text/translations.h"
#include "engine/ui/label.h"
#include "player/server_client.h"

using namespace engine;

void InternetConnectionChecker::Start() {
    StartTask(Watch());
}

Task<> InternetConnectionChecker::Watch() {
    while (true) {
        const bool online = co_await Service<ServerClient>().CheckInternetConnection(Prober::Watcher);
        if (online) {
            HideNoInternetError();
        } else {
            ShowNoInternetError();
        }
        co_await Seconds(checkInterval);
    }
}

void InternetConnectionChecker::ShowNoInternetError() {
    if (noInternetPanel) noInternetPanel->SetActive(true);
    if (statusText) statusText->text = Service<Translations>().Translate("Canvas/NoInternet.Status.NoConnection");
}

// Runs after each successful probe, not just on a change, so text that other code puts in this
// label is wiped at the next one.
void InternetConnectionChecker::HideNoInternetError() {
    if (noInternetPanel) noInternetPanel->SetActive(false);
    if (statusText) statusText->text.clear();
}
