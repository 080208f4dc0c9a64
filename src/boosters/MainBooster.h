#pragma once

#include <cstdint>
#include <string>

#include "boosters/BoosterBase.h"
#include "boosters/BoosterCtorParams.h"
#include "boosters/MainBoosterType.h"
#include "core/CurrencyInterfaces.h"
#include "core/Event.h"
#include "services/audio/SoundType.h"

namespace Tallgrass::Models::Boosters {

// A permanent, upgradable booster every game owns. Food and Petting are used for a
// few seconds of effect and then cool down; Vaccine is passive. Both timers run from
// the moment of use.
class MainBooster : public BoosterBase, public IMainCurrencyDecreaser {
public:
    static inline StaticEvent<MainBoosterType, BoosterState> StateChanged;
    static inline StaticEvent<MainBooster&> Upgraded;
    static inline StaticEvent<MainBooster&> LevelMaxed;

    ~MainBooster() override;

    void Use() override;
    // Pays the upgrade cost and levels up; false (and nothing changes) when the
    // hearts do not suffice or the level is at its maximum.
    bool Upgrade();
    void Update(float deltaTime) override;
    // Ready again: the reward of a rewarded video.
    void ResetBooster();
    // Takes the time spent outside the app off the cool-down, unless in use.
    void CalculateRemainingTime();
    float GetCoolDownAsPercent() const { return (coolDown - currentCoolDown) / coolDown; }
    float GetUsingTimeAsPercent() const { return (oldUsingTime - currentUsingTime) / oldUsingTime; }
    double DecreaseMainCurrency() override { return upgradeCost; }

    std::string Name() const override;
    std::string Description() const override;

    // The save has been read: apply the time away, then join the update list.
    void OnDeserialized();

    std::uint16_t Level() const { return level; }
    float CurrentCoolDown() const { return currentCoolDown; }
    float CurrentUsingTime() const { return currentUsingTime; }
    double UpgradeCost() const { return upgradeCost; }
    float UsingTime() const { return usingTime; }
    float Cooldown() const { return coolDown; }
    MainBoosterType Type() const { return type; }
    Services::Audio::SoundType SoundT() const { return soundType; }
    std::uint16_t MaxLevel() const { return maxLevel; }
    bool IsPassive() const { return isPassive; }

    // Saved.
    std::uint16_t level = 1;
    std::uint16_t maxLevel = 50;
    float baseCost = 0;
    float costMultiplier = 0;
    double upgradeCost = 0;
    float usingTime = 5;
    float coolDown = 5;
    MainBoosterType type = MainBoosterType::Food;
    float currentCoolDown = 0;
    Services::Audio::SoundType soundType = Services::Audio::SoundType::None;
    bool isPassive = false;

protected:
    // Restoring construction: field defaults; set-up finishes in OnDeserialized.
    MainBooster();
    explicit MainBooster(const BoosterCtorParams& params);

    // Announces only real changes; entering CoolDown removes the effect.
    void SetState(BoosterState value) override;
    // The kind's effect on the game, applied by Use and removed on entering CoolDown.
    virtual void ApplyEffect() {}
    // The kind's improvement from one upgrade.
    virtual void Improve() = 0;
    // The value put into the description's {0}.
    virtual std::string DescriptionValue() const;
    // Joins the update list unless passive.
    void Init();

private:
    void CheckCooldownTime();

    float currentUsingTime = 0;
    float oldUsingTime = 0;
};

}  // namespace Tallgrass::Models::Boosters
