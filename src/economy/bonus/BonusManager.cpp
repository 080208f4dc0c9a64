/*
 * Keeps one bonus per type in an array indexed by the enum's value, creating each on first
 * request. Callers get non-owning pointers, which dangle once the reset has run.
 */
#include "economy/bonus/BonusManager.h"

#include <array>
#include <memory>

#include "core/StaticState.h"
#include "economy/bonus/BonusFactory.h"

namespace Tallgrass::Models::Bonus {
namespace {

using Slots = std::array<std::unique_ptr<Bonus>, 2>;

Slots& Bonuses() {
    static Slots& bonuses = []() -> Slots& {
        static Slots slots;
        StaticState::RegisterReset(BonusManager::ResetForNewRun);
        return slots;
    }();
    return bonuses;
}

}  // namespace

void BonusManager::ResetForNewRun() {
    for (auto& slot : Bonuses()) slot.reset();
}

Bonus* BonusManager::Get(BonusType bonusType) {
    // A negative value wraps to a huge index, so the single upper-bound test rejects it too.
    const auto index = static_cast<std::size_t>(bonusType);
    if (index >= Bonuses().size()) {
        // No slot to keep it in: the factory logs the undefined type and yields nothing.
        (void)BonusFactory::Create(bonusType);
        return nullptr;
    }
    // A reused bonus loses its multiplied flag but keeps its last calculated amount.
    auto& slot = Bonuses()[index];
    if (!slot)
        slot = BonusFactory::Create(bonusType);
    else
        slot->SetArgs(BonusArgs::DefaultArgs());
    return slot.get();
}

}  // namespace Tallgrass::Models::Bonus
