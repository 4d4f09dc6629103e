#pragma once

#include "engine/scene/component.h"
#include "player/preference_keys.h"

namespace engine {
class Button;
}

// Shows the user agreement until the player has accepted it once on this device.
class AgreementManager : public engine::Component {
public:
    static constexpr const char* AgreementKey = prefs::AgreementAccepted;  // 1 once accepted; anything else asks again

    engine::Ref<engine::SceneObject> objectToHide;  // the agreement panel
    engine::Ref<engine::Button> acceptButton;

    void Start() override;

private:
    void AcceptAgreement();
};
