/*
 * Tests a window point against the scene: walks up the parent chain find the scroll view that
 * clips an object and the object that handles its tap, and raycasts find what lies in front.
 * CoverAt joins these, asking the UI first and the world's colliders only when no UI is hit. The
 * pointers returned are borrowed from the scene.
 */
#include "app/script/ElementView.h"

#include <vector>

#include "platform/app/Application.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tallgrass::App {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;

namespace {

// A RectTransform outside any canvas does not count, and its object is treated as part of the
// world.
bool IsUIElement(const SceneObject& object) {
    const auto* rt = object.GetComponent<Engine::RectTransform>();
    return rt && rt->GetCanvas();
}

// One is the other or lies under it.
bool Related(const SceneObject& a, const SceneObject& b) {
    // Both walks begin at the object itself, so equal objects match at once. Siblings only share a
    // parent and stay unrelated.
    for (const SceneObject* o = &a; o; o = o->Parent())
        if (o == &b) return true;
    for (const SceneObject* o = &b; o; o = o->Parent())
        if (o == &a) return true;
    return false;
}

}  // namespace

// A rectangle of no width at x = 10 touches one that spans 0 to 10.
bool Touches(const Rect& a, const Rect& b) {
    return a.x <= b.XMax() && b.x <= a.XMax() && a.y <= b.YMax() && b.y <= a.YMax();
}

Rect WindowBounds(const Engine::Application& app) { return {0, 0, app.WindowSize().x, app.WindowSize().y}; }

const SceneObject* ClippingAt(const Engine::Application& app, const SceneObject& object, Vector2 point) {
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (!o->GetComponent<Engine::ScrollRect>() && !o->GetComponent<Engine::PageScrollView>()) continue;
        // A scroll view without a window rectangle is passed over and the walk goes on upwards.
        if (auto viewport = app.WindowRectOf(*o); viewport && !viewport->Contains(point)) return o;
    }
    return nullptr;
}

const SceneObject* TapTaker(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components()) {
            // A disabled handler takes no tap, so the search moves on to the next component or the
            // parent.
            if (!c->IsActiveAndEnabled() || c->IsDestroyed()) continue;
            if (dynamic_cast<const Engine::IPointerClickHandler*>(c.get()) ||
                dynamic_cast<const Engine::IPointerDownHandler*>(c.get()))
                return o;
        }
    return nullptr;
}

const SceneObject* CoverAt(Engine::Application& app, const SceneObject& object, Vector2 point) {
    // The raycasts below work in screen coordinates, so the window pixel goes through the
    // letterbox first.
    const Vector2 screen = app.GetLetterbox().WindowToScreen(point);
    std::vector<Engine::UIRaycastResult> hits;
    app.GetEventSystem().RaycastAll(screen, hits);
    const SceneObject* top = hits.empty() ? nullptr : hits.front().object;
    if (IsUIElement(object)) {
        if (!top) return nullptr;
        // A button's label or edge is the button: what counts is who takes the tap.
        if (const SceneObject* taker = TapTaker(object)) return TapTaker(*top) == taker ? nullptr : top;
        // With no handler to compare, only an object outside this one's own branch counts as a
        // cover.
        return Related(object, *top) ? nullptr : top;
    }
    // The world hears a tap only where no UI element lies, then through its colliders.
    if (top) return top;
    const Engine::Camera* camera = app.GetScene().MainCamera();
    if (!camera) return nullptr;
    const auto hit = Engine::Physics::Raycast(app.GetScene(), camera->ScreenPointToRay(screen),
                                              camera->farClipPlane - camera->nearClipPlane);
    if (hit && !Related(object, hit->Object())) return &hit->Object();
    return nullptr;
}

}  // namespace Tallgrass::App
