#pragma once

#include "engine/scene/scene_object.h"

// For the Awake of a component of which there is only one:
//
//     if (!RegisterPersistent(Instance, *this)) return;
namespace engine {

// Stores the component in `instance`. While another one lives there, destroys the newcomer's object and returns false.
template <class T>
bool RegisterSingleton(Ref<T>& instance, T& component) {
    if (instance && instance != &component) {
        component.Object().Destroy();
        return false;
    }
    instance = component;
    return true;
}

// The same, and the registered component's object survives scene loads.
template <class T>
bool RegisterPersistent(Ref<T>& instance, T& component) {
    if (!RegisterSingleton(instance, component)) return false;
    component.Object().KeepAcrossScenes();
    return true;
}

}  // namespace engine
