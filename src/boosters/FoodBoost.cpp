/*
 * Multiplies the game's income and the level progress by the same factor on use, and divides both
 * again when the use ends. The two steps must run in pairs, or a factor stays behind.
 */
#include "boosters/FoodBoost.h"

#include "boosters/BoosterTexts.h"
#include "game/Game.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"

namespace Tallgrass::Models::Boosters {

void FoodBoost::ApplyEffect() {
    GetGameBase().multiplier *= Factor;
    auto& levels = Servarium::Request<Game>()->LevelManager();
    levels.LevelMultiplier *= Factor;
    levels.UpdateLevelProgressPerUpdate();
}

// Divides instead of restoring a remembered value, so factors other boosters applied in the
// meantime survive.
void FoodBoost::OnBoostUsageEnded() {
    GetGameBase().multiplier /= Factor;
    auto& levels = Servarium::Request<Game>()->LevelManager();
    levels.LevelMultiplier /= Factor;
    levels.UpdateLevelProgressPerUpdate();
}

std::string FoodBoost::GetInfo() const {
    return Texts::Format("{0} {1}", {Texts::General(usingTime), Texts::Localized("sec")});
}

}  // namespace Tallgrass::Models::Boosters
