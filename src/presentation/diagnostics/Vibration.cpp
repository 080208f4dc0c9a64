/*
 * Hands the duration, in milliseconds and unchanged, to the platform's rumble call.
 */
#include "presentation/diagnostics/Vibration.h"

#include "platform/input/Rumble.h"

namespace Tallgrass::Presentation::Diagnostics {

void Vibration::Vibrate(long milliseconds) { Engine::Rumble(milliseconds); }

}  // namespace Tallgrass::Presentation::Diagnostics
