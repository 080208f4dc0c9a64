#pragma once

namespace Tallgrass::Presentation::Diagnostics {

// The device's vibration. A desktop has no vibrator: where a haptic device (a game pad
// with rumble) is present, it rumbles for the given time; otherwise the call does nothing.
class Vibration {
public:
    static void Vibrate(long milliseconds);
};

}  // namespace Tallgrass::Presentation::Diagnostics
