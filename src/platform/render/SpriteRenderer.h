#pragma once

// SpriteRenderer: a sprite standing at its object's world position, facing the camera,
// `size` world units tall (width from the sprite's aspect) times the object's scale.

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Tallgrass::Engine {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::White();
    float size = 10;
    // Where the object's position sits in the picture: (0.5, 0) stands it on its feet.
    Vector2 pivot{0.5f, 0.5f};

    void Draw(Graphics& graphics, const Camera& camera) const override;
    std::optional<Rect> ScreenBounds(const Camera& camera) const override;
};

}  // namespace Tallgrass::Engine
