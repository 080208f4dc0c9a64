#pragma once

// TextRenderer: a line of text standing in the world at its object's position, like a
// standing sprite (its height lifts it up the screen), `fontSize` world units tall times
// the object's scale. For texts that belong to a place on the farm and move with it:
// the amounts that rise over a pen.

#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextStyle.h"

namespace Tallgrass::Engine {

class TextRenderer : public Renderer {
public:
    std::string text;
    // style.fontSize is in world units here; the outline width in logical pixels.
    TextStyle style;

    void Draw(Graphics& graphics, const Camera& camera) const override;
    std::optional<Rect> ScreenBounds(const Camera& camera) const override;
    float ScreenReach(const Camera& camera, Vector3 position) const override;
};

}  // namespace Tallgrass::Engine
