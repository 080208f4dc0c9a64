#pragma once

#include <cstdint>

namespace Tallgrass::Models {

class Environment;
class Game;
class Generator;

// What the panels let the player do at this moment. The model's own operations do not
// check these (the buttons only call them when allowed), so every driver of the game
// (the panels, the script driver, the simulator) asks here first.

// Environment open, player level reached, not planted yet, and its price affordable.
bool IsPlantable(const Game& game, const Generator& generator);
// Planted, the levels fit below the top and their price is affordable.
bool IsUpgradable(Generator& generator, std::uint16_t multiplier);
// Still locked, the player level reached and the price affordable.
bool IsUnlockable(Game& game, const Environment& environment);

}  // namespace Tallgrass::Models
