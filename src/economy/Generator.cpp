/*
 * Adds planting and the ten-level upgrade to the base generator. Once the game has loaded, a
 * generator listens for player levels and for the opening of its area. Income changes lead to the
 * planting check while it is unplanted and to the upgrade checks afterwards. Planting needs an
 * open area, the required level and enough hearts.
 */
#include "economy/Generator.h"

#include <typeinfo>

#include "boosters/MainBooster.h"
#include "game/GameBase.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "core/StaticState.h"
#include "economy/Environment.h"
#include "economy/LevelManager.h"

namespace Tallgrass::Models {
namespace {

double maxUpgradeCost = 0;
// Registers the reset during static initialisation; the comma expression only gives the constant
// its value.
const bool maxUpgradeCostResets = (StaticState::RegisterReset([] { maxUpgradeCost = 0; }), true);

}  // namespace

Generator::Generator(const GeneratorCtorParams& params) : GeneratorBase(params), requiredLevel(params.RequiredLevel) {}

Generator::Generator(RestoreTag tag) : GeneratorBase(tag) {}

std::unique_ptr<Generator> Generator::Creator(const GeneratorBaseCtorParams& params) {
    return std::make_unique<Generator>(dynamic_cast<const GeneratorCtorParams&>(params));
}

double Generator::MaxUpgradeCost() {
    (void)maxUpgradeCostResets;
    return maxUpgradeCost;
}

void Generator::TrySetMaxUpgradeCost() {
    if (upgradeCost > maxUpgradeCost) maxUpgradeCost = upgradeCost;
}

void Generator::OnGameLoaded() {
    if (Environment)
        environmentUnlockedConnection =
            Environment->Unlocked.Subscribe([this](Models::Environment& environment) { OnEnvironmentUnlocked(environment); });
    boosterStateChangedConnection = Boosters::MainBooster::StateChanged.Subscribe(
        [this](Boosters::MainBoosterType type, Boosters::BoosterState state) { OnBoosterStateChanged(type, state); });
    leveledUpConnection = LevelManager::LeveledUp.Subscribe([this](std::int32_t gameLevel) { OnLeveledUp(gameLevel); });
    // Catches up with the level already reached. The subscription has to exist first, since
    // reaching the required level disconnects it.
    OnLeveledUp(Servarium::Request<LevelManager>()->Level());
    // Comes last: it can call OnIncomeChanged, whose planting check needs the level flag set
    // above.
    GeneratorBase::OnGameLoaded();
}

void Generator::OnBoosterStateChanged(Boosters::MainBoosterType boosterType, Boosters::BoosterState boosterState) {
    if (boosterType == Boosters::MainBoosterType::Petting && boosterState == Boosters::BoosterState::CoolDown)
        productionTimer = RandomRange(0.4f, 1.0f);
}

void Generator::Upgrade(std::uint16_t multiplier) {
    if (!ApplyUpgradeLevels(multiplier)) return;
    // Needs the new level and prices, and precedes Upgraded so that its listeners see the current
    // ten-level flag.
    CheckIfx10Upgradable();
    FinishUpgrade(multiplier);
}

void Generator::OnIncomeChanged(double income) {
    if (!IsPlanted) {
        CheckIfPlantable();
        return;
    }
    CheckIfx10BecameNonUpgradable();
    GeneratorBase::OnIncomeChanged(income);
}

void Generator::CheckIfReachedRequiredLevel(int gameLevel) {
    if (isReachedRequiredLevel || gameLevel < requiredLevel) return;
    isReachedRequiredLevel = true;
    ReachedRequiredLevel.Raise(*this);
    leveledUpConnection.Disconnect();
}

void Generator::CheckIfPlantable() {
    if (!Environment || !Environment->IsUnlocked() || !isReachedRequiredLevel) return;
    const bool affordable = upgradeCost <= Hearts();
    if (affordable == isPlantable) return;
    // Raised only on a flip and before the field is written, so listeners take the new state from
    // the argument.
    PlantableStateChanged.Raise(*this, affordable);
    isPlantable = affordable;
}

void Generator::CheckIfx10Upgradable() {
    // Near the top the cached ten-level price is no longer refreshed, so room is tested before
    // hearts. With maxLevel 100, level 90 still has room for ten levels and level 91 does not.
    const bool near = IsNearMaxLevel();
    if (isUpgradablex10) {
        if (!near && Hearts() >= GetMultipliedUpgradePrice(10)) return;
        isUpgradablex10 = false;
        UpgradeStateChangedx10.Raise(*this, false);
        return;
    }
    if (near) return;
    if (Hearts() >= GetMultipliedUpgradePrice(10)) {
        isUpgradablex10 = true;
        UpgradeStateChangedx10.Raise(*this, true);
    }
}

void Generator::CheckIfx10BecameNonUpgradable() {
    // The upgrade that brought the level this close has already cleared the flag.
    if (IsNearMaxLevel()) return;
    if (isUpgradablex10 && Hearts() < GetMultipliedUpgradePrice(10)) {
        isUpgradablex10 = false;
        UpgradeStateChangedx10.Raise(*this, false);
    }
}

void Generator::OnLeveledUp(int gameLevel) { CheckIfReachedRequiredLevel(gameLevel); }

void Generator::OnEnvironmentUnlocked(Models::Environment& /*environment*/) { CheckIfPlantable(); }

}  // namespace Tallgrass::Models
