#pragma once

#include "core/DataErrors.h"

namespace Tallgrass::Models {

// Reads every piece of shipped data the model uses (tables, catalog, sound table,
// language files, links) through the registered resource loader and adds each fault to
// `errors`, going on past it to the next value and the next file.
void CollectShippedDataErrors(DataErrors& errors);

// The same for start-up: throws DataError, a DataErrorList of every fault, whose
// message is the first. A loader that keeps its readings is checked once: a second
// call after a check that passed does nothing.
void VerifyShippedData();

}  // namespace Tallgrass::Models
