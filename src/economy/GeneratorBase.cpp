/*
 * Runs an animal's production timer, its level upgrades and the prices they charge. Fresh and
 * restored generators both pass through Initialize and wait for the game-loaded event; below the
 * top level they then follow the hearts. An upgrade runs in two halves, ApplyUpgradeLevels and
 * FinishUpgrade, so a subclass can put its own step between them.
 */
#include "economy/GeneratorBase.h"

#include <cmath>

#include "game/GameBase.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Models {
namespace {

// Identifiers only need to differ between generators of one run.
std::int32_t nextIdentifier = 1;

}  // namespace

GeneratorBase::GeneratorBase(const GeneratorBaseCtorParams& params)
    : name(params.Name),
      baseIncome(params.BaseIncome),
      costMultiplier(params.CostMultiplier),
      incomePerProduction(params.BaseIncome),
      level(params.Level),
      maxLevel(params.MaxLevel),
      upgradeCost(static_cast<double>(params.BaseCost)),
      baseCost(params.BaseCost),
      requiredTimeForProduction(params.RequiredTimeForProduction) {
    Initialize();
}

GeneratorBase::GeneratorBase(RestoreTag) {
    // Loaded animals must not all produce in the same frame.
    productionTimer = RandomRange(0.4f, 1.0f);
}

GeneratorBase::~GeneratorBase() = default;

void GeneratorBase::OnDeserialized() { Initialize(); }

void GeneratorBase::Initialize() {
    gameBase = Servarium::Request<GameBase>();
    hashCode = nextIdentifier++;
    // The call is virtual, so a subclass's OnGameLoaded runs here.
    gameLoadedConnection = GameBase::GameLoaded.Subscribe([this] { OnGameLoaded(); });
}

void GeneratorBase::OnGameLoaded() {
    CheckIfLevelMaxed();
    if (isLevelMaxed) return;
    incomeChangedConnection = GameBase::MainCurrencyChanged.Subscribe([this](double income) { OnIncomeChanged(income); });
    // Sets the affordability state from the current hearts instead of waiting for their next
    // change.
    OnIncomeChanged(gameBase->MainCurrency());
}

void GeneratorBase::Update(float deltaTime) {
    // With a required time of 3 and a game timeMultiplier of 2, the threshold is 1.5 seconds.
    productionTimer += deltaTime;
    // The time past the threshold is dropped: at most one production a frame.
    if (productionTimer >= requiredTimeForProduction / static_cast<float>(gameBase->timeMultiplier)) {
        Produce();
        productionTimer = 0;
    }
}

void GeneratorBase::Produce() { Produced.Raise(*this); }

void GeneratorBase::Click() {
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::GeneratorClick);
    Produce();
    Clicked.Raise(*this);
}

void GeneratorBase::Upgrade(std::uint16_t multiplier) {
    if (ApplyUpgradeLevels(multiplier)) FinishUpgrade(multiplier);
}

bool GeneratorBase::CanUpgrade(std::uint16_t multiplier) {
    return maxLevel - level >= multiplier && Hearts() >= GetMultipliedUpgradePrice(multiplier);
}

bool GeneratorBase::ApplyUpgradeLevels(std::uint16_t multiplier) {
    if (!CanUpgrade(multiplier)) return false;
    for (std::uint16_t i = 0; i < multiplier; ++i) {
        // The current price is charged before the next one is derived, and that one uses the level
        // before its increment. With baseCost 100, costMultiplier 1.5, level 1 and upgradeCost
        // 100, two levels charge 100 and 150, leaving upgradeCost at 225 and the level at 3.
        gameBase->DecreaseMainCurrency(*this);
        incomePerProduction += baseIncome;
        upgradeCost = std::pow(static_cast<double>(costMultiplier), static_cast<double>(level)) * static_cast<double>(baseCost);
        level += 1;
    }
    ComputeAllMultipliedUpgradePrices();
    return true;
}

void GeneratorBase::FinishUpgrade(std::uint16_t multiplier) {
    // A baseIncome of 6 over 3 seconds is 2 hearts per second a level, so ten levels add 20.
    gameBase->SetMainCurrencyPerSecond(gameBase->mainCurrencyPerSecond + IncomePerSecondPerLevel() * static_cast<float>(multiplier));
    // Precedes Upgraded, so its listeners already see the final IsLevelMaxed().
    CheckIfLevelMaxed();
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    Upgraded.Raise(*this);
}

void GeneratorBase::OnIncomeChanged(double /*income*/) { CheckIfUpgradable(); }

double GeneratorBase::GetMultipliedUpgradePrice(std::uint16_t multiplier) {
    // Waiting for the first use lets a restored generator's saved level and cost be in place.
    if (!multipliedUpgradePrices) {
        multipliedUpgradePrices.emplace();
        ComputeAllMultipliedUpgradePrices();
    }
    auto& prices = *multipliedUpgradePrices;
    // A cached price stays as it was once its size no longer fits below the top level.
    if (auto it = prices.find(multiplier); it != prices.end()) return it->second;
    const double price = ComputeMultipliedUpgradePrice(multiplier);
    prices[multiplier] = price;
    return price;
}

// Repeats the price steps of ApplyUpgradeLevels without charging. The two must stay in step, or
// CanUpgrade would approve a different sum from the one charged. From level 1 with prices 100, 150
// and 225, three levels come to 475.
double GeneratorBase::ComputeMultipliedUpgradePrice(std::uint16_t multiplier) const {
    double sum = 0;
    double cost = upgradeCost;
    std::uint32_t power = level;
    for (std::uint16_t i = 0; i < multiplier; ++i) {
        sum += cost;
        cost = std::pow(static_cast<double>(costMultiplier), static_cast<double>(power)) * static_cast<double>(baseCost);
        power += 1;
    }
    return sum;
}

void GeneratorBase::ComputeAllMultipliedUpgradePrices() {
    if (!multipliedUpgradePrices) multipliedUpgradePrices.emplace();
    for (std::uint16_t size : upgradeMultipliers) {
        if (maxLevel - level >= size) (*multipliedUpgradePrices)[size] = ComputeMultipliedUpgradePrice(size);
    }
}

void GeneratorBase::CheckIfUpgradable() {
    const bool affordable = Hearts() >= GetMultipliedUpgradePrice(upgradeMultiplier);
    if (affordable == isUpgradable) return;
    // Raised only on a flip; during the event IsUpgradable() still returns the old state, so
    // listeners use the argument.
    UpgradeStateChanged.Raise(*this, affordable);
    isUpgradable = affordable;
}

// Also runs on load, so a generator saved at its top level raises LevelMaxed again.
void GeneratorBase::CheckIfLevelMaxed() {
    if (level != maxLevel) return;
    isLevelMaxed = true;
    LevelMaxed.Raise(*this);
    incomeChangedConnection.Disconnect();
}

double GeneratorBase::Hearts() const { return gameBase->MainCurrency(); }

float GeneratorBase::IncomePerProduction() const {
    // An incomePerProduction of 7.5 with a multiplier of 2 gives 14, not 15.
    return std::floor(incomePerProduction) * static_cast<float>(incomePerProductionMultiplier);
}

float GeneratorBase::IncomePerProductionGlobal() const {
    return std::floor(incomePerProduction) * static_cast<float>(incomePerProductionMultiplier) *
           static_cast<float>(gameBase->multiplier);
}

float GeneratorBase::RequiredTimeForProduction() const {
    return requiredTimeForProduction / requiredTimeForProductionMultiplier;
}

// Gives the same threshold that Update compares its timer with.
float GeneratorBase::RequiredTimeForProductionGlobal() const {
    return requiredTimeForProduction / static_cast<float>(gameBase->timeMultiplier);
}

float GeneratorBase::IncomePerSecondPerLevel() const {
    return baseIncome / (requiredTimeForProduction / requiredTimeForProductionMultiplier);
}

}  // namespace Tallgrass::Models
