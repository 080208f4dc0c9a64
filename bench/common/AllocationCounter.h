#pragma once

// Counts the program's heap allocations: the bench programs replace the global operator
// new with one that counts (AllocationCounter.cpp, linked into each of them).
//
//   const auto before = Bench::Allocations();  ...  Bench::Allocations() - before

#include <cstdint>

namespace Tallgrass::Bench {

std::uint64_t Allocations();

}  // namespace Tallgrass::Bench
