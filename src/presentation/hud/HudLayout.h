#pragma once

// Where the HUD's buttons stand. The bottom bar holds round buttons along the screen's
// lower edge, one slot each, left to right; the top bar's shop button sits under the
// gems counter.

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {
class SceneObject;
}

namespace Tallgrass::Presentation::Hud::Layout {

enum class BottomSlot { Upgrades = 0, Boosters = 1, Shop = 2, Settings = 3 };

inline constexpr float BottomButtonSize = 150;

// Puts a bottom-bar button in its slot (the bar is the HUD's "BottomBar").
void PlaceInBottomBar(Engine::SceneObject& button, BottomSlot slot);
// Under the gems counter, at the top right ("TopBar").
void PlaceUnderGems(Engine::SceneObject& button, Engine::Vector2 size);

}  // namespace Tallgrass::Presentation::Hud::Layout
