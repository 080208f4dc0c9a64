#include "platform/tween/TweenGuard.h"

#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace Tallgrass::Tweening {

void TweenGuard::Watch(Engine::SceneObject& object) {
    if (!object.GetComponent<TweenGuard>()) object.AddComponent<TweenGuard>();
}

void TweenGuard::OnDestroy() {
    for (TweenRunner* runner : Servarium::RequestAll<TweenRunner>()) runner->CancelAll(&Object());
}

}  // namespace Tallgrass::Tweening
