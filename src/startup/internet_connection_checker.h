#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

// Shows a panel for as long as the device is offline. It only informs: nothing else stops or retries because of it.
class InternetConnectionChecker : public engine::Component {
public:
    engine::Ref<engine::SceneObject> noInternetPanel;  // optional
    engine::Ref<engine::Label> statusText;             // optional
    float checkInterval = 5;                           // s from the end of one probe to the start of the next

    void Start() override;

private:
    engine::Task<> Watch();
    void ShowNoInternetError();
    void HideNoInternetError();
};
