#include "economy/bonus/BonusManager.h"

#include <array>
#include <memory>

#include "core/StaticState.h"
#include "economy/bonus/BonusFactory.h"

namespace Tallgrass::Models::Bonus {
namespace {

std::array<std::unique_ptr<Bonus>, 2>& Bonuses() {
    static std::array<std::unique_ptr<Bonus>, 2>& bonuses = [] () -> std::array<std::unique_ptr<Bonus>, 2>& {
        static std::array<std::unique_ptr<Bonus>, 2> slots;
        StaticState::RegisterReset([] {
            for (auto& slot : slots) slot.reset();
        });
        return slots;
    }();
    return bonuses;
}

}  // namespace

Bonus* BonusManager::Get(BonusType bonusType) {
    const auto index = static_cast<std::size_t>(bonusType);
    if (index >= Bonuses().size()) return BonusFactory::Create(bonusType).get();
    auto& slot = Bonuses()[index];
    if (!slot)
        slot = BonusFactory::Create(bonusType);
    else
        slot->SetArgs(BonusArgs::DefaultArgs());
    return slot.get();
}

}  // namespace Tallgrass::Models::Bonus
