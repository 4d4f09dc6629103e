#pragma once

#include "engine/scene/scene_object.h"

namespace Vantor {

// A component of which one lives at a time: while there is one, another destroys itself at creation.
template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    bool dontDestroyOnLoad = false;

    void Awake() override {
        if (Instance) return Destroy();
        Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) Object().KeepAcrossScenes();
        AwakeSingleton();
    }

protected:
    virtual void AwakeSingleton() {}
};

}  // namespace Vantor
