/*
 * Decides once, at the start, whether a panel is shown, from the race count, a stored flag and the
 * language. The button is bound only when the panel is shown, and its click stores the flag that
 * hides the panel at later starts.
 */
#include "garage/widgets/ui_telegram_noise.h"

#include "engine/scene/scene_object.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "engine/ui/button.h"
#include "player/stats_manager.h"

using namespace engine;

namespace {

// The first count that shows the panel: at 10 races it is still hidden.
constexpr int LeastRaces = 11;

}  // namespace

void UI_Telegram_Noise::Start() {
    const int races = StatsManager::Instance->GetRaceCount();
    const int flag = Service<Preferences>().GetInt(SubscribedKey);
    if (races < LeastRaces || flag == 1 || Service<Translations>().Language() != "Russian") {
        objectToHide->SetActive(false);
        return;
    }
    objectToHide->SetActive(true);
    giveupButton->Clicked.Subscribe(this, &UI_Telegram_Noise::Subscribe);
}

void UI_Telegram_Noise::Subscribe() {
    auto& save = Service<Preferences>();
    save.SetInt(SubscribedKey, 1);
    // Written out at once, so that the choice does not depend on a later save.
    save.Save();
    objectToHide->SetActive(false);
}
