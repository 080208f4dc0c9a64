/*
 * Ties an object's tweens to its lifetime through a component whose destructor cancels them in
 * every registered runner.
 */
#include "platform/tween/TweenGuard.h"

#include "core/Servarium.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace Tallgrass::Tweening {

void TweenGuard::Watch(Engine::SceneObject& object) {
    if (object.GetComponent<TweenGuard>()) return;
    // The key is the SceneObject's address, so only tweens whose target is that same pointer are
    // cancelled.
    object.AddComponent<TweenGuard>().owner = &object;
}

TweenGuard::~TweenGuard() {
    if (!owner) return;
    for (TweenRunner* runner : Servarium::RequestAll<TweenRunner>()) runner->CancelAll(owner);
}

}  // namespace Tallgrass::Tweening
