#pragma once

// SpriteRenderer: a sprite standing at its object's world position, facing the camera,
// `size` world units tall (width from the sprite's aspect) times the object's scale.
//
// Seen from straight above, a height and a turn about the vertical axis would not show,
// so a standing sprite shows them as a picture on a card would: its height above the
// ground lifts it up the screen, and turning it about the vertical axis narrows it and,
// past a quarter turn, shows it mirrored (an animal facing the other way).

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
    float ScreenReach(const Camera& camera, Vector3 position) const override;

private:
    // The card's width factor from its turn about the vertical axis: 1 facing the
    // camera's left-right, negative when mirrored.
    float FacingFactor() const;
};

}  // namespace Tallgrass::Engine
