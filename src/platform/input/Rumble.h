#pragma once

namespace Tallgrass::Engine {

// Rumbles the first haptic device that can (a game pad) for `milliseconds`; does
// nothing where there is none, as on most desktops.
void Rumble(long milliseconds);

}  // namespace Tallgrass::Engine
