#pragma once

// The game's one palette and the measures every screen shares: grass greens, wood
// browns, cream cards with ink-brown text, pumpkin, berry, water and straw accents.

#include "platform/math/Color.h"

namespace Tallgrass::Presentation::Widgets::Style {

inline constexpr Engine::Color Grass = Engine::Color::Rgb(126, 200, 80);
inline constexpr Engine::Color DarkGrass = Engine::Color::Rgb(86, 150, 58);
inline constexpr Engine::Color Sky = Engine::Color::Rgb(158, 216, 240);
inline constexpr Engine::Color Wood = Engine::Color::Rgb(200, 149, 90);
inline constexpr Engine::Color DarkWood = Engine::Color::Rgb(139, 94, 52);
inline constexpr Engine::Color Cream = Engine::Color::Rgb(255, 246, 224);
inline constexpr Engine::Color Ink = Engine::Color::Rgb(74, 51, 32);
inline constexpr Engine::Color Leaf = Engine::Color::Rgb(108, 192, 74);
inline constexpr Engine::Color Pumpkin = Engine::Color::Rgb(243, 156, 60);
inline constexpr Engine::Color Berry = Engine::Color::Rgb(232, 93, 93);
inline constexpr Engine::Color Water = Engine::Color::Rgb(96, 170, 220);
inline constexpr Engine::Color Straw = Engine::Color::Rgb(246, 200, 95);
inline constexpr Engine::Color Disabled = Engine::Color::Rgb(178, 170, 160);

inline constexpr float CardRadius = 28;
inline constexpr float TitleSize = 40;
inline constexpr float BodyTextSize = 34;
// Nothing a player presses is smaller than this, in canvas units, either way.
inline constexpr float MinTouchSize = 88;

}  // namespace Tallgrass::Presentation::Widgets::Style
