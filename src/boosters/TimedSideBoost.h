#pragma once

#include "boosters/SideBoosterBase.h"

namespace Tallgrass::Models::Boosters {

// A side booster that runs for a while and, while it runs, is part of the game: in
// its side-booster list and map, in the update list, and in the save.
class TimedSideBoost : public SideBoosterBase {
public:
    // Restoring construction: finishes its set-up when the save has been read.
    TimedSideBoost();
    TimedSideBoost(std::string boosterType, float time);

    void Use() override;
    void Update(float deltaTime) override;
    std::string GetInfo() const override { return {}; }
    // "hh:mm:ss" of the whole seconds left.
    virtual std::string GetRemainingTime() const;

    void SetTime(float time) { DefaultUsingTime = time; }
    // Takes the time spent outside the app off the time left.
    void CalculateRemainingTime();
    // The save has been read: join the update list and take off the time away.
    void OnDeserialized();

    float CurrentUsingTime() const { return currentUsingTime; }

    // Saved.
    float currentUsingTime = 0;
    float DefaultUsingTime = 0;

protected:
    void OnBoostUsageEnded() override;
};

}  // namespace Tallgrass::Models::Boosters
