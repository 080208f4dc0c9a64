#pragma once

namespace Tallgrass::StaticState {

// Clears every static event and empties the service registry. Only the test fixture
// calls this between tests; the game never does.
void ResetAllForTests();

}  // namespace Tallgrass::StaticState
