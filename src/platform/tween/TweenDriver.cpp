#include "platform/tween/TweenDriver.h"

#include "core/Servarium.h"

namespace Tallgrass::Tweening {

void TweenDriver::Awake() { Servarium::Register<TweenRunner>(&runner); }

void TweenDriver::LateUpdate(float deltaTime) { runner.Advance(deltaTime); }

void TweenDriver::OnDestroy() { Servarium::Unregister<TweenRunner>(&runner); }

}  // namespace Tallgrass::Tweening
