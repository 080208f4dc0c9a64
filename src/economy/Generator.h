#pragma once

#include <memory>

#include "economy/GeneratorBase.h"

namespace Tallgrass::Models {

class Environment;

// An animal of the farm: a GeneratorBase that the player plants once its environment
// is open and the player level has reached its required level.
class Generator : public GeneratorBase {
public:
    explicit Generator(const GeneratorCtorParams& params);
    explicit Generator(RestoreTag tag);

    // The builder's creator: a Generator from a row's record (which must be a
    // GeneratorCtorParams; std::bad_cast otherwise).
    static std::unique_ptr<Generator> Creator(const GeneratorBaseCtorParams& params);

    static inline StaticEvent<Generator&> ReachedRequiredLevel;
    static inline StaticEvent<Generator&, bool> UpgradeStateChangedx10;
    Event<Generator&, bool> PlantableStateChanged;

    // The largest upgrade cost any generator reported in this run.
    static double MaxUpgradeCost();
    void TrySetMaxUpgradeCost();

    void OnGameLoaded() override;
    double DecreaseMainCurrency() override { return upgradeCost; }
    void Upgrade(std::uint16_t multiplier) override;
    void OnIncomeChanged(double income) override;

    virtual void CheckIfReachedRequiredLevel(int gameLevel);
    virtual void CheckIfPlantable();
    virtual void CheckIfx10Upgradable();
    virtual void CheckIfx10BecameNonUpgradable();
    virtual void OnLeveledUp(int gameLevel);
    virtual void OnEnvironmentUnlocked(Models::Environment& environment);

    std::int32_t RequiredLevel() const { return requiredLevel; }
    bool IsReachedRequiredLevel() const { return isReachedRequiredLevel; }
    bool IsPlantable() const { return isPlantable; }
    bool IsUpgradablex10() const { return isUpgradablex10; }

    // Saved state.
    std::uint16_t requiredLevel = 0;
    bool IsPlanted = false;

    // Set by the builder for a fresh game and by the start-up binding for a loaded one.
    Models::Environment* Environment = nullptr;

protected:
    // Fewer than ten levels left below the top.
    bool IsNearMaxLevel() const { return maxLevel - level < 10; }

    bool isPlantable = false;
    bool isReachedRequiredLevel = false;
    bool isUpgradablex10 = false;

    ScopedConnection environmentUnlockedConnection;
    ScopedConnection leveledUpConnection;
};

}  // namespace Tallgrass::Models
