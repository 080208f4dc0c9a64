#pragma once

#include <string>

namespace Tallgrass::Models::Shop {

// One payout as the catalog describes it: the kind's name and its parameter text.
struct PayoutData {
    std::string Type;
    std::string Data;
};

}  // namespace Tallgrass::Models::Shop
