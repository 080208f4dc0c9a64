#pragma once

#include <string>
#include <vector>

#include "core/DataErrors.h"

namespace Tallgrass::Testing {

// The gathered faults as their messages, in order, so a test compares them in one go.
inline std::vector<std::string> Messages(const DataErrors& errors) {
    std::vector<std::string> messages;
    for (const DataError& error : errors.All()) messages.emplace_back(error.what());
    return messages;
}

}  // namespace Tallgrass::Testing
