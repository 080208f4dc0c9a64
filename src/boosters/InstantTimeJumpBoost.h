#pragma once

#include "boosters/InstantSideBoost.h"

namespace Tallgrass::Models::Boosters {

// The Tractor's reward: what a fixed stretch of production would earn, at once.
class InstantTimeJumpBoost : public InstantSideBoost {
public:
    explicit InstantTimeJumpBoost(float jumpTime) : InstantTimeJumpBoost(jumpTime, "InstantTimeJump") {}
    InstantTimeJumpBoost(float jumpTime, std::string boosterType)
        : InstantSideBoost(std::move(boosterType)), jumpTimeInSeconds(jumpTime) {}

    void GetReady() override;
    std::string Name() const override { return "Time Jump"; }
    std::string Description() const override;
    std::string GetInfo() const override;

private:
    float jumpTimeInSeconds;
};

}  // namespace Tallgrass::Models::Boosters
