/*
 * Produces repeatable random numbers from a seed and forwards the free functions to the earliest
 * registered source. SplitMix spreads the seed over the four state words, Next steps that state,
 * and both Range methods scale one draw, so the order of calls decides which numbers come out.
 */
#include "core/Random.h"

#include "core/Servarium.h"

namespace Tallgrass {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Advances x through the reference, so the constructor's two calls give different values from one
// seed.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    const std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
    state[0] = static_cast<std::uint32_t>(a);
    state[1] = static_cast<std::uint32_t>(a >> 32);
    state[2] = static_cast<std::uint32_t>(b);
    state[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t SeededRandom::Next() {
    const std::uint32_t result = Rotl(state[1] * 5, 7) * 9;
    // Saved before state[1] is overwritten below.
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

float SeededRandom::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    const float unit = static_cast<float>(Next() >> 8) / 16777215.0f;
    return min + (max - min) * unit;
}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because maxExclusive - min can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Scales the draw without a modulo: for 0 to 10, a draw of 0x80000000 gives 5, and the largest
    // gives 9.
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float RandomRange(float min, float max) { return Servarium::Request<IRandom>()->Range(min, max); }
int RandomRange(int min, int maxExclusive) { return Servarium::Request<IRandom>()->Range(min, maxExclusive); }

}  // namespace Tallgrass
