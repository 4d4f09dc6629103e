#pragma once

#include "engine/scene/scene_object.h"

// Lists what the store has paid for duplicate cars since the game started, newest first.
class CompensationMessagesUI : public engine::Component {
public:
    engine::Template messageTemplate;  // its first label receives the text
    engine::Ref<engine::SceneObject> messagesParent;
    engine::Ref<engine::SceneObject> noCompensationMessages;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshMessages();
};
