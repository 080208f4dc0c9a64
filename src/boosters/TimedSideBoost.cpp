/*
 * Takes a booster through its run: Use enters it in the game and starts the countdown, Update runs
 * it down, and OnBoostUsageEnded takes it out again. The map and the update list get a plain
 * pointer while SideBoosters gets an owning one, so all three must be entered and left together.
 */
#include "boosters/TimedSideBoost.h"

#include <algorithm>

#include "boosters/BoosterTexts.h"
#include "core/Clock.h"
#include "core/Extensions.h"
#include "game/GameBase.h"

namespace Tallgrass::Models::Boosters {

TimedSideBoost::TimedSideBoost() = default;

TimedSideBoost::TimedSideBoost(std::string boosterType, float time) : SideBoosterBase(std::move(boosterType)) {
    DefaultUsingTime = time;
}

void TimedSideBoost::Use() {
    auto& game = GetGameBase();
    // With 20 seconds left, using a 60-second boost again gives 80, with no second registration
    // and no state event.
    if (game.SideBoosterDict.contains(type)) {
        // Already running: the callers hand in the running object, which only gains time.
        currentUsingTime += DefaultUsingTime;
        return;
    }
    game.SideBoosterDict[type] = this;
    game.SideBoosters.push_back(shared_from_this());
    game.AddUpdatable(this);
    currentUsingTime = DefaultUsingTime;
    SetState(BoosterState::Using);
}

void TimedSideBoost::Update(float deltaTime) {
    if (State() == BoosterState::Ready) return;
    // Tested before subtracting, so the boost ends on the update after its time has run out.
    if (currentUsingTime <= 0) {
        currentUsingTime = 0;
        SetState(BoosterState::Ready);
        OnBoostUsageEnded();
        return;
    }
    currentUsingTime -= deltaTime;
}

void TimedSideBoost::OnBoostUsageEnded() {
    auto& game = GetGameBase();
    // The game's list may hold the last owner; keep this booster alive until the
    // frame is over, since it is ending inside its own update.
    auto self = shared_from_this();
    game.KeepUntilEndOfFrame(self);
    // Erased only if the entry is this object, so another booster under the same type keeps its
    // place.
    if (auto it = game.SideBoosterDict.find(type); it != game.SideBoosterDict.end() && it->second == this)
        game.SideBoosterDict.erase(it);
    std::erase(game.SideBoosters, self);
    game.RemoveUpdatable(this);
    SetState(BoosterState::Ended);
}

std::string TimedSideBoost::GetRemainingTime() const {
    return Texts::Format("{0}", {Helpers::Extensions::FormatTimer(static_cast<int>(currentUsingTime), "hh:mm:ss")});
}

void TimedSideBoost::CalculateRemainingTime() {
    if (State() != BoosterState::Using) return;
    const double elapsed = TotalSeconds(Now() - GetGameBase().LastSavedDateTime);
    // Only zeroed here; the next Update ends the boost in the usual way. With 50 seconds left, 20
    // away leave 30, and a negative elapsed time, as from a clock set back, takes nothing off.
    if (elapsed >= currentUsingTime)
        currentUsingTime = 0;
    else if (elapsed >= 0)
        currentUsingTime = static_cast<float>(currentUsingTime - elapsed);
}

void TimedSideBoost::OnDeserialized() {
    GetGameBase().AddUpdatable(this);
    CalculateRemainingTime();
}

}  // namespace Tallgrass::Models::Boosters
