/*
 * Converts canvas units to logical screen pixels and refreshes the subtree's layout on the scene's
 * layout pass. A screen-space canvas maps one to one, while a world-space canvas takes its scale
 * and offset from its transform and camera.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tallgrass::Engine {

void Canvas::Awake() {
    layout = GetScene().LayoutPass.Subscribe([this] {
        if (IsActiveAndEnabled()) layoutState.Refresh(Object());
    });
}

Rect Canvas::OwnRect() const {
    if (renderMode == RenderMode::ScreenSpace) return {0, 0, screenSize.x, screenSize.y};
    // The origin lies at the pivot: without a RectTransform, the 400 x 200 default gives {-200,
    // -100, 400, 200}.
    Vector2 size{400, 200}, pivot{0.5f, 0.5f};
    if (const auto* rt = Object().GetComponent<RectTransform>()) size = rt->sizeDelta, pivot = rt->pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Camera* Canvas::EffectiveCamera() const { return worldCamera ? worldCamera : GetScene().MainCamera(); }

float Canvas::ScreenScale() const {
    if (renderMode == RenderMode::ScreenSpace) return 1;
    const Camera* camera = EffectiveCamera();
    // With no camera the scale is 0 and the offset far off the screen, so rectangles collapse to
    // nothing out of view.
    if (!camera) return 0;
    // For example, 0.05 units per pixel, a world scale of 2 and 10 pixels per unit give 1. The
    // absolute value keeps a mirrored object from producing negative sizes.
    return worldUnitsPerPixel * std::fabs(GetTransform().LossyScale().x) * camera->PixelsPerUnit();
}

Vector2 Canvas::ScreenOffset() const {
    if (renderMode == RenderMode::ScreenSpace) return {};
    const Camera* camera = EffectiveCamera();
    if (!camera) return {-1e6f, -1e6f};
    const Vector3 p = camera->WorldToScreenPoint(GetTransform().Position());
    return {p.x, p.y};
}

Rect Canvas::CanvasToScreen(const Rect& r) const {
    const float s = ScreenScale();
    const Vector2 o = ScreenOffset();
    return {r.x * s + o.x, r.y * s + o.y, r.width * s, r.height * s};
}

}  // namespace Tallgrass::Engine
