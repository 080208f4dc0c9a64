/*
 * Creates the bonus object for a type and gives each the same multiplier and default arguments, so
 * it starts out unmultiplied.
 */
#include "economy/bonus/BonusFactory.h"

#include "core/Log.h"
#include "economy/bonus/LevelUpBonus.h"
#include "economy/bonus/WhileAwayBonus.h"

namespace Tallgrass::Models::Bonus {

std::unique_ptr<Bonus> BonusFactory::Create(BonusType bonusType) {
    std::unique_ptr<Bonus> bonus;
    switch (bonusType) {
        case BonusType::LevelUp: bonus = std::make_unique<LevelUpBonus>(); break;
        case BonusType::WhileAway: bonus = std::make_unique<WhileAwayBonus>(); break;
    }
    // An enum variable can hold a number with no enumerator, which leaves the pointer empty after
    // the switch.
    if (!bonus) {
        Log::Error("BonusFactory::Create(): Undefined BonusType");
        return nullptr;
    }
    bonus->multiplier = 3;
    bonus->SetArgs(BonusArgs::DefaultArgs());
    return bonus;
}

}  // namespace Tallgrass::Models::Bonus
