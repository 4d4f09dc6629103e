#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace Vantor {

// The first two need a trigger volume on the hint's object.
enum class DisappearAction { OnTriggerEnter, OnTriggerExit, OnGearChange };

// A hint that stays until its moment, then fades and destroys its object.
class DisappearingText : public engine::Component {
public:
    engine::Ref<engine::Label> Text;
    float DisappearTime = 3;  // s
    DisappearAction Action = DisappearAction::OnTriggerEnter;

    void Start() override;
    void OnTriggerEnter(engine::Collider&) override { FadeOn(DisappearAction::OnTriggerEnter); }
    void OnTriggerExit(engine::Collider&) override { FadeOn(DisappearAction::OnTriggerExit); }

private:
    void FadeOn(DisappearAction happened);
    engine::Task<> Fade();

    engine::TaskHandle fade_;
};

}  // namespace Vantor
