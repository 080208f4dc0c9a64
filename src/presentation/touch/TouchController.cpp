/*
 * Start subscribes to the touch manager's presses and releases, and both handlers find their
 * target through ObjectUnder. They share pointerWasOnUI: a press sets it, and a release reads it
 * to decide whether the scene hears of the lift.
 */
#include "presentation/touch/TouchController.h"

#include "core/Servarium.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "presentation/touch/IBeginTouchHandler.h"
#include "presentation/touch/IEndTouchHandler.h"
#include "presentation/touch/InputHelper.h"

namespace Tallgrass::Presentation::Touch {

using Tallgrass::Servarium;
using Tallgrass::Engine::Vector2;
using Tallgrass::Engine::PointerList;
using Tallgrass::Engine::TouchManager;

// With no touch manager registered at this moment the component stays unsubscribed, since nothing
// here tries again later.
void TouchController::Start() {
    if (!currCamera) currCamera = GetScene().MainCamera();
    if (Servarium::GetServicesCount<TouchManager>() == 0) return;
    TouchManager& touches = *Servarium::Request<TouchManager>();
    subscriptions.emplace_back(touches.PointersPressed.Subscribe([this](const PointerList& p) { OnPointersPressed(p); }));
    subscriptions.emplace_back(touches.PointersReleased.Subscribe([this](const PointerList& p) { OnPointersReleased(p); }));
}

// The subscribed lambdas capture this, so the connections must not outlive the component.
void TouchController::OnDestroy() { subscriptions.clear(); }

// The ray is as long as the distance between the clip planes. Null means there is no camera or
// nothing was hit, and both callers then skip the pointer.
Tallgrass::Engine::SceneObject* TouchController::ObjectUnder(Vector2 screenPos) {
    if (!currCamera) return nullptr;
    const auto hit = Tallgrass::Engine::Physics::Raycast(GetScene(), currCamera->ScreenPointToRay(screenPos),
                                                         currCamera->farClipPlane - currCamera->nearClipPlane);
    return hit ? &hit->Object() : nullptr;
}

// The loop stops at the first pointer over the UI: pointers before it in the list have already
// reached their handlers, those after it reach none.
void TouchController::OnPointersPressed(const PointerList& pointers) {
    for (const auto& pointer : pointers) {
        if (Tallgrass::Helpers::InputHelper::IsPointerOverUIObject(pointer.Position)) {
            pointerWasOnUI = true;
            return;
        }
        pointerWasOnUI = false;
        if (auto* target = ObjectUnder(pointer.Position))
            if (auto* handler = target->GetComponent<IBeginTouchHandler>()) handler->OnTouchBegan(pointer.Position);
    }
}

// The target is looked up afresh at the lift position, so after a drag it can differ from the
// object that was pressed.
void TouchController::OnPointersReleased(const PointerList& pointers) {
    if (pointerWasOnUI) return;
    for (const auto& pointer : pointers) {
        if (auto* target = ObjectUnder(pointer.Position))
            if (auto* handler = target->GetComponent<IEndTouchHandler>()) handler->OnTouchEnded(pointer.Position);
    }
}

}  // namespace Tallgrass::Presentation::Touch
