#pragma once

#include <string>

#include "boosters/BoosterState.h"
#include "core/CurrencyInterfaces.h"

namespace Tallgrass::Models {
class GameBase;
}

namespace Tallgrass::Models::Boosters {

// What main and side boosters share: a state, the game they act on, and a place in
// the game's update list.
class BoosterBase : public IUpdatable {
public:
    ~BoosterBase() override = default;

    bool ShouldUpdate() const override { return shouldUpdate; }
    void SetShouldUpdate(bool value) override { shouldUpdate = value; }

    virtual BoosterState State() const { return state; }
    virtual std::string Name() const = 0;
    virtual std::string Description() const { return {}; }
    virtual void Use() = 0;
    void Update(float deltaTime) override = 0;
    virtual std::string GetInfo() const = 0;

    // The registered game, looked up the first time and then kept.
    Models::GameBase& GetGameBase() const;

    // Saved.
    BoosterState state = BoosterState::Ready;

protected:
    BoosterBase() = default;

    virtual void SetState(BoosterState value) { state = value; }
    virtual void OnBoostUsageEnded() {}

private:
    mutable Models::GameBase* gameBase = nullptr;
    bool shouldUpdate = true;
};

}  // namespace Tallgrass::Models::Boosters
