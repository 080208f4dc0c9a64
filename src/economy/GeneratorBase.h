#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/CurrencyInterfaces.h"
#include "core/Event.h"
#include "core/IListViewItemModel.h"
#include "economy/GeneratorCtorParams.h"

namespace Tallgrass::Models {

class GameBase;

// One animal's production, income and upgrade prices. A planted generator produces
// its income per production every `requiredTimeForProduction` seconds and on every
// tap; each upgrade adds `baseIncome` and raises the next price geometrically.
class GeneratorBase : public IMainCurrencyDecreaser,
                      public IUpdatable,
                      public INotifier,
                      public IListViewItemModel {
public:
    // Selects the restoring construction: field defaults only, the saved members are
    // filled in afterwards and OnDeserialized() finishes the set-up.
    struct RestoreTag {};

    ~GeneratorBase() override;
    GeneratorBase(const GeneratorBase&) = delete;
    GeneratorBase& operator=(const GeneratorBase&) = delete;

    static inline StaticEvent<GeneratorBase&> Clicked;
    // The single-level affordability of a planted generator flipped.
    static inline StaticEvent<GeneratorBase&, bool> UpgradeStateChanged;

    Event<GeneratorBase&> Produced;
    Event<GeneratorBase&> Upgraded;
    Event<GeneratorBase&> LevelMaxed;

    // The multi-level upgrade sizes the upgrade panel offers.
    static constexpr std::array<std::uint16_t, 2> upgradeMultipliers{1, 10};

    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool value) override { shouldUpdate = value; }
    std::int32_t GetIdentifier() override { return hashCode; }

    // The restore path's last step, once the whole save document is read.
    virtual void OnDeserialized();
    virtual void OnGameLoaded();
    void Update(float deltaTime) override;
    virtual void Produce();
    // A tap on the planted animal: one extra production, the timer keeps running.
    virtual void Click();
    virtual void Upgrade(std::uint16_t multiplier);
    virtual void OnIncomeChanged(double income);

    // Whether Upgrade(multiplier) would go ahead: the levels fit and can be paid.
    bool CanUpgrade(std::uint16_t multiplier);
    // The total that `multiplier` consecutive single-level upgrades charge.
    double GetMultipliedUpgradePrice(std::uint16_t multiplier);

    const std::string& Name() const { return name; }
    float BaseIncome() const { return baseIncome; }
    float BaseCost() const { return baseCost; }
    std::int32_t Level() const { return level; }
    std::int32_t MaxLevel() const { return maxLevel; }
    double UpgradeCost() const { return upgradeCost; }
    bool IsLevelMaxed() const { return isLevelMaxed; }
    bool IsUpgradable() const { return isUpgradable; }
    float IncomePerProduction() const;
    // What one production pays into the hearts: the floor is taken before multiplying.
    float IncomePerProductionGlobal() const;
    float RequiredTimeForProduction() const;
    float RequiredTimeForProductionGlobal() const;
    // Hearts per second that each level adds to the game's income per second.
    float IncomePerSecondPerLevel() const;

    // Saved state, reachable by the save file.
    std::string name;
    float baseIncome = 0;
    float costMultiplier = 0;
    std::int32_t incomePerProductionMultiplier = 1;
    float incomePerProduction = 0;
    std::uint16_t level = 0;
    std::uint16_t maxLevel = 0;
    double upgradeCost = 0;
    float baseCost = 0;
    float requiredTimeForProduction = 0;
    float requiredTimeForProductionMultiplier = 1;
    std::uint16_t upgradeMultiplier = 1;

protected:
    explicit GeneratorBase(const GeneratorBaseCtorParams& params);
    explicit GeneratorBase(RestoreTag);

    // Both paths: the game from the registry, the identifier, the game-loaded hook.
    void Initialize();
    void CheckIfUpgradable();
    void CheckIfLevelMaxed();
    // Refreshes every offered size that still fits below the top level.
    void ComputeAllMultipliedUpgradePrices();
    double ComputeMultipliedUpgradePrice(std::uint16_t multiplier) const;
    // Charges and applies `multiplier` levels when they fit and can be paid.
    bool ApplyUpgradeLevels(std::uint16_t multiplier);
    // The end of every upgrade: income per second, top level, sound, Upgraded.
    void FinishUpgrade(std::uint16_t multiplier);
    double Hearts() const;

    std::int32_t hashCode = 0;
    GameBase* gameBase = nullptr;
    bool isLevelMaxed = false;
    float productionTimer = 0;
    std::optional<std::map<std::uint16_t, double>> multipliedUpgradePrices;
    bool isUpgradable = false;
    bool shouldUpdate = true;

    ScopedConnection gameLoadedConnection;
    ScopedConnection incomeChangedConnection;
};

}  // namespace Tallgrass::Models
