#pragma once

// Canvas: the root of a UI tree. A screen-space canvas covers the logical screen (1080 x
// 1920) and is drawn over the world; a world-space canvas (a billboard) stands at its
// object's world position, `sizeDelta` canvas units wide, `worldUnitsPerPixel` world units
// per canvas unit, facing the camera. Disabled canvases are neither drawn nor hit.
// Canvases draw in sortingOrder (higher on top); ties in scene order.

#include "core/Event.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutState.h"

namespace Tallgrass::Engine {

class Camera;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    using KindClass = Canvas;
    static constexpr ComponentKind Kind = ComponentKind::Canvas;
    Canvas() { AddKind(Kind); }

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    float worldUnitsPerPixel = 0.05f;
    // The camera that sees a world-space canvas; the scene's main camera when null.
    Camera* worldCamera = nullptr;

    // The canvas's own rectangle in canvas units (the screen for screen-space canvases).
    Rect OwnRect() const;
    // Canvas space to logical screen space: screen = point * Scale() + Offset().
    float ScreenScale() const;
    Vector2 ScreenOffset() const;
    Vector2 CanvasToScreen(Vector2 p) const { return p * ScreenScale() + ScreenOffset(); }
    Rect CanvasToScreen(const Rect& r) const;
    Camera* EffectiveCamera() const;
    bool IsWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // Logical screen size (a screen-space canvas's rectangle).
    Vector2 screenSize{1080, 1920};

protected:
    void Awake() override;

private:
    ScopedConnection layout;
    LayoutState layoutState;
};

}  // namespace Tallgrass::Engine
