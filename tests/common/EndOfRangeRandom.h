#pragma once

#include "core/Random.h"

namespace Tallgrass::Testing {

// A random source fixed at one end of every range, to see both ends of a draw.
struct EndOfRangeRandom final : IRandom {
    bool high;
    explicit EndOfRangeRandom(bool atTop) : high(atTop) {}
    float Range(float min, float max) override { return high ? max : min; }
    int Range(int min, int /*maxExclusive*/) override { return min; }
};

}  // namespace Tallgrass::Testing
