/*
 * Keeps only the address of the chosen car, which must therefore outlive its selection, and stores
 * it before raising the event, so listeners already see the new car.
 */
#include "player/selected_car_manager.h"

#include "engine/core/log.h"
#include "engine/scene/singleton.h"
#include "player/items.h"

using namespace engine;

void SelectedCarManager::Awake() {
    RegisterPersistent(Instance, *this);
}

void SelectedCarManager::SetSelectedCar(const CarSO& car) {
    selectedCar_ = &car;
    LogInfo("Выбрана машина - {}", car.Name);
    OnCarSelected.Raise(car);
}
