#pragma once

#include <memory>
#include <string>

#include "boosters/BoosterBase.h"
#include "core/Event.h"

namespace Tallgrass::Models::Boosters {

// A one-off reward known by its type key ("Van", "Multiplier-2", ...). Side boosters
// are shared: the game holds the running ones, and whoever offers or uses one holds it
// too, so a booster that ends during its own update stays alive until the frame is over.
class SideBoosterBase : public BoosterBase, public std::enable_shared_from_this<SideBoosterBase> {
public:
    // One event for all side boosters: the type key and the state just set.
    static inline StaticEvent<std::string, BoosterState> StateChanged;

    SideBoosterBase() = default;
    explicit SideBoosterBase(std::string boosterType) : type(std::move(boosterType)) {}

    const std::string& Type() const { return type; }
    std::string Name() const override;
    // Prepares the reward before the booster is offered.
    virtual void GetReady() {}

    // Saved.
    std::string type;

protected:
    // Announces every call, also when the state stays the same.
    void SetState(BoosterState value) override;
};

}  // namespace Tallgrass::Models::Boosters
