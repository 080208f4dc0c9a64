#pragma once

// Renderer: a component that draws its object in the world, seen through the camera.
// Draw is const: it reads the scene and never changes it. Renderers are drawn in
// `sortingOrder`, then from the top of the screen down (farther first), then scene order.
// The world pass runs before any UI.

#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class Camera;
class Graphics;

class Renderer : public Component {
public:
    using KindClass = Renderer;
    static constexpr ComponentKind Kind = ComponentKind::Renderer;
    Renderer() { AddKind(Kind); }

    int sortingOrder = 0;
    // It stays put: the ground, a fence, a tree. What it draws is kept in a layer drawn
    // once and redrawn only when it changes or the camera moves (see Graphics). A hint:
    // a static renderer that does change still shows right, at the cost of redrawing
    // the layer there.
    bool isStatic = false;

    virtual void Draw(Graphics& graphics, const Camera& camera) const = 0;
    // Logical screen rectangle the drawing covers (for culling and visibility).
    virtual std::optional<Rect> ScreenBounds(const Camera& camera) const = 0;
    // How far from the screen point of its world position (`position`) anything it
    // draws can lie, in logical pixels: a quick bound, so that the frame skips renderers
    // that cannot be on screen without working out their bounds. No bound by default.
    virtual float ScreenReach(const Camera& camera, Vector3 position) const;
    // Whether `camera` sees any of it (enabled, active and on screen).
    bool IsVisibleFrom(const Camera& camera) const;
};

}  // namespace Tallgrass::Engine
