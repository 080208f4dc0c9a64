#pragma once

#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Tweening {

// Sits on every object that has been tweened and stops the object's tweens when it is
// destroyed, so no tween ever steps an object that is gone.
class TweenGuard : public Engine::Component {
public:
    // Adds the guard unless the object already has one.
    static void Watch(Engine::SceneObject& object);

protected:
    void OnDestroy() override;
};

}  // namespace Tallgrass::Tweening
