/*
 * Runs the cycle of a main booster from Ready through Using and CoolDown back to Ready, and
 * handles its upgrades. Use starts both timers, Update counts them down, and SetState announces
 * each change and takes the effect off on entering CoolDown. Subclasses supply the effect and the
 * improvement. After a load, the time spent away is taken off the cool-down before the booster
 * joins the game's update list.
 */
#include "boosters/MainBooster.h"

#include <cmath>

#include "boosters/BoosterTexts.h"
#include "core/Clock.h"
#include "game/GameBase.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Models::Boosters {
namespace {
// log10(15): the growth base falls from costMultiplier by log base 15 of the level.
constexpr double Log10Of15 = 1.1760912590556813;
}  // namespace

MainBooster::MainBooster() = default;

MainBooster::MainBooster(const BoosterCtorParams& params)
    : level(params.Level),
      maxLevel(params.MaxLevel),
      baseCost(params.BaseCost),
      costMultiplier(params.CostMultiplier),
      upgradeCost(params.UpgradeCost),
      usingTime(params.UsingTime),
      coolDown(params.CoolDown),
      type(params.Type),
      soundType(params.SoundType),
      isPassive(params.IsPassive) {
    // The game must already be registered here, since a non-passive booster adds itself to its
    // update list.
    Init();
}

MainBooster::~MainBooster() = default;

// Listeners are told before the effect comes off, so during the CoolDown event the game still has
// the boosted values.
void MainBooster::SetState(BoosterState value) {
    if (value == state) return;
    state = value;
    StateChanged.Raise(type, state);
    if (state == BoosterState::CoolDown) OnBoostUsageEnded();
}

void MainBooster::Use() {
    if (State() != BoosterState::Ready) return;
    ApplyEffect();
    SetState(BoosterState::Using);
    // Both timers start now, so the cool-down includes the use: with 300 and 10, about 290 remain
    // when the effect ends.
    currentCoolDown = coolDown;
    currentUsingTime = usingTime;
    // Kept apart because an upgrade during use can change usingTime, which would distort the
    // percentage of the running use.
    oldUsingTime = usingTime;
    Services::Audio::PlayIfAvailable(soundType);
}

void MainBooster::Update(float deltaTime) {
    if (isPassive || State() == BoosterState::Ready) return;
    if (currentCoolDown <= 0) {
        currentCoolDown = 0;
        SetState(BoosterState::Ready);
        return;
    }
    currentCoolDown -= deltaTime;
    if (State() == BoosterState::CoolDown) return;
    if (currentUsingTime <= 0) {
        currentUsingTime = 0;
        SetState(BoosterState::CoolDown);
        Services::Audio::StopIfAvailable(soundType);
    } else {
        currentUsingTime -= deltaTime;
    }
}

bool MainBooster::Upgrade() {
    auto& game = GetGameBase();
    if (game.mainCurrency < upgradeCost || level >= maxLevel) return false;
    // Must come before the new cost is computed: the game is handed this booster, whose
    // DecreaseMainCurrency returns the current upgradeCost.
    game.DecreaseMainCurrency(*this);
    // Uses the level before it is raised. With base cost 500 and multiplier 2.8, leaving level 1
    // sets 500 * 2.8 = 1400, and leaving level 2 sets 500 * 2.544^2, about 3236.
    upgradeCost = static_cast<double>(baseCost) *
                  std::pow(static_cast<double>(costMultiplier) - std::log10(static_cast<double>(level)) / Log10Of15,
                           static_cast<double>(level));
    ++level;
    // Raised before Improve, so these listeners see the new level and cost but not yet the
    // improvement.
    if (level >= maxLevel) LevelMaxed.Raise(*this);
    Services::Audio::PlayIfAvailable(Services::Audio::SoundType::ButtonClick);
    Improve();
    Upgraded.Raise(*this);
    return true;
}

void MainBooster::ResetBooster() {
    if (State() == BoosterState::Using) {
        // Passing through CoolDown is what removes the effect; with the timer at 0, the next
        // Update makes the booster Ready.
        SetState(BoosterState::CoolDown);
        currentCoolDown = 0;
    } else {
        SetState(BoosterState::Ready);
    }
    Services::Audio::StopIfAvailable(soundType);
}

void MainBooster::CheckCooldownTime() {
    if (State() != BoosterState::Using && State() != BoosterState::CoolDown) return;
    // With 300 left, 120 seconds away leave 180, and 300 or more leave 0. A negative span, as
    // after the clock was set back, changes nothing.
    const double elapsed = TotalSeconds(Now() - GetGameBase().LastSavedDateTime);
    if (elapsed >= currentCoolDown)
        currentCoolDown = 0;
    else if (elapsed >= 0)
        currentCoolDown = static_cast<float>(currentCoolDown - elapsed);
    // A use never survives: its time left is not saved, and its effect comes off.
    if (State() == BoosterState::Using) SetState(BoosterState::CoolDown);
}

void MainBooster::CalculateRemainingTime() {
    if (State() != BoosterState::Using) CheckCooldownTime();
}

void MainBooster::OnDeserialized() {
    CheckCooldownTime();
    Init();
}

void MainBooster::Init() {
    if (!isPassive) GetGameBase().AddUpdatable(this);
}

std::string MainBooster::Name() const {
    return Texts::Format("{0}", {Texts::Localized(std::string(MainBoosterTypeName(type)))});
}

std::string MainBooster::Description() const {
    return Texts::Format(Texts::Localized(std::string(MainBoosterTypeName(type)) + "Desc"), {DescriptionValue()});
}

std::string MainBooster::DescriptionValue() const { return Texts::General(usingTime); }

}  // namespace Tallgrass::Models::Boosters
