/*
 * Speeds the game up by scaling two shared values when the boost starts and undoing both with the
 * same Factor when it ends, so each ApplyEffect needs one OnBoostUsageEnded to restore them.
 */
#include "boosters/PettingBooster.h"

#include "boosters/BoosterTexts.h"
#include "game/Game.h"
#include "core/Servarium.h"
#include "economy/LevelManager.h"

namespace Tallgrass::Models::Boosters {

void PettingBooster::ApplyEffect() {
    GetGameBase().timeMultiplier *= Factor;
    Servarium::Request<Game>()->LevelManager().LevelProgressUpdateTime /= Factor;
}

void PettingBooster::OnBoostUsageEnded() {
    GetGameBase().timeMultiplier /= Factor;
    Servarium::Request<Game>()->LevelManager().LevelProgressUpdateTime *= Factor;
}

std::string PettingBooster::GetInfo() const {
    return Texts::Format("{0} {1}", {Texts::General(usingTime), Texts::Localized("sec")});
}

}  // namespace Tallgrass::Models::Boosters
