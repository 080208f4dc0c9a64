#pragma once

#include <string_view>

namespace Tallgrass::Persistence {

// A test hook: the tests end the process at one step of a save (TALLGRASS_FAULT_AT
// names the step) to show that a crash at any moment loses nothing. Without the
// variable it does nothing.
bool FaultRequestedAt(std::string_view step);
[[noreturn]] void EndProcessForFault();

// The steps a save passes, in order.
namespace SaveStep {
constexpr std::string_view TemporaryPartlyWritten = "temporary-partial";
constexpr std::string_view TemporaryWritten = "temporary-written";
constexpr std::string_view DigestStored = "digest-stored";
constexpr std::string_view Renamed = "renamed";
}  // namespace SaveStep

}  // namespace Tallgrass::Persistence
