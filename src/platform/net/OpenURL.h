#pragma once

#include <string>

namespace Tallgrass::Engine {

// Hands an address to the system's link opener (the browser). False, with the reason
// logged, when the system cannot open it.
bool OpenURL(const std::string& url);

}  // namespace Tallgrass::Engine
