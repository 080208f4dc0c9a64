#pragma once

// Letterbox: maps the logical canvas (1080 x 1920, origin bottom-left, y up) into a window
// of any pixel size, scaled uniformly and centred, with bars on the long sides. Window
// pixels have their origin at the top-left, y down.
//
//   Letterbox box({1080, 1920}, {540, 960});
//   box.WindowToScreen({270, 480});  box.ScreenToWindow({540, 960});
//   box.ScreenRectToWindow(rect);    box.Scale();  box.Viewport();  (window pixels)

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

struct Letterbox {
    Vector2 logicalSize{1080, 1920};
    Vector2 windowSize{540, 960};

    Letterbox() = default;
    Letterbox(Vector2 logical, Vector2 window) : logicalSize(logical), windowSize(window) {}

    // Window pixels per logical pixel.
    float Scale() const;
    // Where the canvas lands in the window: x, y of its top-left corner, width, height.
    Rect Viewport() const;
    Vector2 WindowToScreen(Vector2 window) const;
    Vector2 ScreenToWindow(Vector2 screen) const;
    // A screen rectangle as a window rectangle (x, y = its top-left corner).
    Rect ScreenRectToWindow(const Rect& screen) const;
};

}  // namespace Tallgrass::Engine
