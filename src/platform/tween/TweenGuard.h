#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Tweening {

// Sits on every object that has been tweened and stops the object's tweens when it is
// destroyed, so no tween ever steps an object that is gone. It works from its
// destructor: an object that was never active gets no OnDestroy, but is freed all the same.
class TweenGuard : public Engine::Component {
public:
    TweenGuard() = default;
    ~TweenGuard() override;

    // Adds the guard unless the object already has one.
    static void Watch(Engine::SceneObject& object);

private:
    const void* owner = nullptr;
};

}  // namespace Tallgrass::Tweening
