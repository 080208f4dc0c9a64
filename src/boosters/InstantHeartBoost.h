#pragma once

#include "boosters/InstantSideBoost.h"

namespace Tallgrass::Models::Boosters {

// The Ship's reward: somewhere between the dearest generator upgrade seen so far and
// half as much again.
class InstantHeartBoost : public InstantSideBoost {
public:
    static constexpr double MaxRewardFactor = 1.5;

    InstantHeartBoost() : InstantSideBoost("InstantHeart") {}
    explicit InstantHeartBoost(std::string boosterType) : InstantSideBoost(std::move(boosterType)) {}

    void GetReady() override;
    std::string Name() const override { return "Instant Heart"; }
    std::string Description() const override { return "Watch a short video and earn instant heart"; }
    std::string GetInfo() const override;
};

}  // namespace Tallgrass::Models::Boosters
