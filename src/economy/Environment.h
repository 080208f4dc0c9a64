#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CurrencyInterfaces.h"
#include "core/Event.h"
#include "economy/GeneratorBase.h"

namespace Tallgrass::Models {

// One row of the environment table; the builder fills the generator slots after the
// environment exists, so each generator can point back to it.
struct EnvironmentCtorParams {
    std::string Name;
    std::int32_t Cost = 0;
    std::int32_t RequiredLevels = 0;
    std::vector<std::unique_ptr<GeneratorBase>> GeneratorBases;
    bool IsUnlocked = false;
};

// An area of the farm with its fixed, ordered set of animals. The first is open from
// the start; the others open at a player level and a price in hearts.
class Environment : public IMainCurrencyDecreaser {
public:
    struct RestoreTag {};

    explicit Environment(EnvironmentCtorParams params);
    // Restoring: no values; the save reader fills the fields.
    explicit Environment(RestoreTag) {}
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    Event<Environment&> Unlocked;

    // Opens the environment and charges its cost. The caller has checked the player
    // level and the hearts.
    void Unlock();
    double DecreaseMainCurrency() override { return cost; }

    bool IsUnlocked() const { return isUnlocked; }
    const std::string& Name() const { return name; }
    std::int32_t Cost() const { return cost; }
    std::int32_t RequiredLevels() const { return requiredLevels; }
    const std::vector<std::unique_ptr<GeneratorBase>>& Generators() const { return generatorBases; }

    // Saved state.
    std::string name;
    std::int32_t cost = 0;
    std::int32_t requiredLevels = 0;
    std::vector<std::unique_ptr<GeneratorBase>> generatorBases;
    bool isUnlocked = false;
};

using EnvironmentList = std::vector<std::unique_ptr<Environment>>;

}  // namespace Tallgrass::Models
