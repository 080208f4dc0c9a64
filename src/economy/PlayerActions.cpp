/*
 * Answers whether an action is open to the player by combining the target's own state with the
 * player's level and funds.
 */
#include "economy/PlayerActions.h"

#include "game/Game.h"
#include "economy/Environment.h"
#include "economy/Generator.h"

namespace Tallgrass::Models {

bool IsPlantable(const Game& game, const Generator& generator) {
    // The environment pointer is tested before it is used, so a generator without one is not
    // plantable.
    return !generator.IsPlanted && generator.Environment && generator.Environment->IsUnlocked() &&
           game.levelManager->Level() >= generator.RequiredLevel() && game.CanAfford(generator.UpgradeCost());
}

bool IsUpgradable(Generator& generator, std::uint16_t multiplier) {
    return generator.IsPlanted && generator.CanUpgrade(multiplier);
}

bool IsUnlockable(Game& game, const Environment& environment) {
    return !environment.IsUnlocked() && game.LevelManager().Level() >= environment.RequiredLevels() &&
           game.CanAfford(environment.Cost());
}

}  // namespace Tallgrass::Models
