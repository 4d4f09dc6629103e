#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

struct CarSO;

// The car the player will race with, shared by the garage and the race. It is kept in memory only.
class SelectedCarManager : public engine::Component {
public:
    static inline engine::Ref<SelectedCarManager> Instance;

    engine::Event<const CarSO&> OnCarSelected;

    void Awake() override;

    // Null until the first selection.
    const CarSO* SelectedCar() const { return selectedCar_; }
    // Announces the car also when it was already selected.
    void SetSelectedCar(const CarSO& car);

private:
    const CarSO* selectedCar_ = nullptr;
};
