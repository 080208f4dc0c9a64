#pragma once

// TextStyle: how a text is drawn: size in logical pixels, weight, colour, alignment in
// its rectangle, wrapping and an outline that keeps it readable on busy art.

#include "platform/math/Color.h"

namespace Tallgrass::Engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 48;
    bool bold = true;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    // Outline width in logical pixels; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::Rgb(60, 40, 20);
};

}  // namespace Tallgrass::Engine
