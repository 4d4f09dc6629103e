#pragma once

#include "engine/scene/component.h"

class ButtonCustom;
class CarControllerInput;

// One scheme of touch controls: the buttons that all have, and in each derived class its way of steering.
class BaseControls : public engine::Component {
public:
    // The pedals act while pressed.
    engine::Ref<ButtonCustom> AccelerationBtn;
    engine::Ref<ButtonCustom> BrakeReverseBtn;
    // These act while a finger is on them, also one that slid there.
    engine::Ref<ButtonCustom> HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;

    virtual void Init(CarControllerInput& userInput);
    CarControllerInput* UserInput() const { return userInput_.Get(); }

private:
    engine::Ref<CarControllerInput> userInput_;
};
