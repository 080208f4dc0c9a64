#pragma once

// TextStyle: how a text is drawn: size in canvas units, weight, colour, alignment in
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
    // Off: lines break only at '\n', and a line wider than the rectangle shrinks.
    bool wrap = true;
    // Outline width in canvas units at fontSize; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = Color::Rgb(60, 40, 20);
};

}  // namespace Tallgrass::Engine
