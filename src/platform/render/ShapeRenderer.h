#pragma once

// ShapeRenderer: a flat shape lying on the ground at its object's position (pens, paths,
// ponds): a rounded rectangle or an ellipse `size` world units across on the ground's
// x (screen up) and z (screen left) axes, times the object's scale, with an optional
// border.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"

namespace Tallgrass::Engine {

class ShapeRenderer : public Renderer {
public:
    enum class Shape { RoundedRect, Ellipse };
    Shape shape = Shape::RoundedRect;
    // Extent along world x (screen up) and world z (screen left).
    Vector2 size{10, 10};
    Color color = Color::Rgb(222, 184, 135);
    float cornerRadius = 2;  // world units
    float borderWidth = 0;   // world units
    Color borderColor = Color::Rgb(139, 94, 52);

    void Draw(Graphics& graphics, const Camera& camera) const override;
    std::optional<Rect> ScreenBounds(const Camera& camera) const override;
    float ScreenReach(const Camera& camera, Vector3 position) const override;
};

}  // namespace Tallgrass::Engine
