#pragma once

#include <cstdint>

#include "core/IService.h"

namespace Tallgrass {

// Uniform random numbers. Model code asks the registered source and never calls rand.
class IRandom : public IService {
public:
    // A float in [min, max], both ends possible.
    virtual float Range(float min, float max) = 0;
    // An integer in [min, maxExclusive); min when the range is empty.
    virtual int Range(int min, int maxExclusive) = 0;
};

// A seeded source (xoshiro128**): the same seed gives the same game on every run.
class SeededRandom final : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed);
    float Range(float min, float max) override;
    int Range(int min, int maxExclusive) override;

private:
    std::uint32_t Next();
    std::uint32_t state[4];
};

// Convenience: the registered source.
float RandomRange(float min, float max);
int RandomRange(int min, int maxExclusive);

}  // namespace Tallgrass
