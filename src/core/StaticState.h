#pragma once

#include <functional>

namespace Tallgrass::StaticState {

// Process-wide caches that the game fills once per run (the data tables' records, say)
// register how to empty themselves here, so every test starts from nothing.
void RegisterReset(std::function<void()> reset);


// Clears every static event and empties the service registry. Only the test fixture
// calls this between tests; the game never does.
void ResetAllForTests();

}  // namespace Tallgrass::StaticState
