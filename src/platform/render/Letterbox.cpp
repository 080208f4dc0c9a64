/*
 * Converts points and rectangles between the y-up canvas and the y-down window. Every conversion
 * derives from the same scale and centred viewport, so the two directions undo each other.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>

namespace Tallgrass::Engine {

float Letterbox::Scale() const {
    if (logicalSize.x <= 0 || logicalSize.y <= 0) return 1;
    // The smaller ratio fits the whole canvas: 1080 x 1920 in 1000 x 960 gives min(0.926, 0.5) =
    // 0.5. The floor keeps WindowToScreen from dividing by zero.
    return std::max(1e-6f, std::min(windowSize.x / logicalSize.x, windowSize.y / logicalSize.y));
}

Rect Letterbox::Viewport() const {
    const float s = Scale();
    const float w = logicalSize.x * s, h = logicalSize.y * s;
    return {(windowSize.x - w) / 2, (windowSize.y - h) / 2, w, h};
}

Vector2 Letterbox::WindowToScreen(Vector2 window) const {
    const Rect v = Viewport();
    const float s = Scale();
    return {(window.x - v.x) / s, logicalSize.y - (window.y - v.y) / s};
}

Vector2 Letterbox::ScreenToWindow(Vector2 screen) const {
    const Rect v = Viewport();
    const float s = Scale();
    return {v.x + screen.x * s, v.y + (logicalSize.y - screen.y) * s};
}

Rect Letterbox::ScreenRectToWindow(const Rect& screen) const {
    const Vector2 topLeft = ScreenToWindow({screen.x, screen.YMax()});
    const float s = Scale();
    return {topLeft.x, topLeft.y, screen.width * s, screen.height * s};
}

}  // namespace Tallgrass::Engine
