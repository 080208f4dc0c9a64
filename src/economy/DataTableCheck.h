#pragma once

#include "core/DataErrors.h"

namespace Tallgrass::Models {

// Reads both data tables through the registered loader and adds every fault of either
// to `errors`. The environment table's slots are checked against the generator table's
// rows as written, also when some of its values are bad. Fills no builder.
void CheckDataTables(DataErrors& errors);

}  // namespace Tallgrass::Models
