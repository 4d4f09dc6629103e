/*
 * Each component asks the LocalizationManager for the text of its key at Start and writes it to a
 * label. Labels are not filled again if the manager later loads another table.
 */
#include "startup/localized_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "startup/localization_manager.h"

using namespace engine;

void LocalizedText::Start() {
    if (!LocalizationManager::instance) return;
    const Ref<Label> label = Object().Get<Label>();
    label->text = LocalizationManager::instance->GetLocalizedValue(key);
    // A missing key comes back as itself, so equality is the sign of a miss. An entry whose text
    // equals its key is reported too.
    if (label->text == key) LogError("Key '{}' not found in localization data.", key);
}

void LocalizedRichText::Awake() {
    Label* label = Object().Get<Label>();
    if (!label || !label->format.richText) return LogError("There is no rich-text label on {}.", Object().name);
    richText = label;
}

void LocalizedRichText::Start() {
    if (!LocalizationManager::instance || !richText)
        return LogWarning("LocalizationManager instance is null or not initialized properly.");
    richText->text = LocalizationManager::instance->GetLocalizedValue(key);
}
