#pragma once

namespace Tallgrass::Engine {
class Application;
}

namespace Tallgrass::Presentation::Diagnostics {

// Puts the developer's frame-time label above everything else in the scene, shown from
// the start when `shown` (--fps) and toggled with F3.
void AddFrameTimeOverlay(Engine::Application& app, bool shown);

}  // namespace Tallgrass::Presentation::Diagnostics
