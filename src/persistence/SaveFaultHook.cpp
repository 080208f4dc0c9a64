#include "persistence/SaveFaultHook.h"

#include <cstdlib>

namespace Tallgrass::Persistence {

bool FaultRequestedAt(std::string_view step) {
    const char* requested = std::getenv("TALLGRASS_FAULT_AT");
    return requested && step == requested;
}

void EndProcessForFault() {
    // As abrupt as a crash: no destructors, no flushing of buffered output.
    std::_Exit(86);
}

}  // namespace Tallgrass::Persistence
