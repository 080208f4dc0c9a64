#include "platform/tween/TweenDriver.h"

#include "core/Servarium.h"
#include "platform/scene/Scene.h"

namespace Tallgrass::Tweening {

void TweenDriver::Awake() { Servarium::Register<TweenRunner>(&runner); }

void TweenDriver::LateUpdate(float deltaTime) {
    runner.Advance(deltaTime);
    // A running tween moves something every frame; a delayed call or a tween still
    // waiting for its start does not.
    if (runner.AnyMoving()) KeepAnimating();
}

void TweenDriver::OnDestroy() { Servarium::Unregister<TweenRunner>(&runner); }

}  // namespace Tallgrass::Tweening
