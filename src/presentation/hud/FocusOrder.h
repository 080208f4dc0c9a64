#pragma once

#include <vector>

namespace Tallgrass::Engine {
class Button;
class Scene;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Hud {

// The buttons a tap could press now, in reading order (rows from the top, each from the
// left): interactable, and on top at their centre, so a dim layer or a panel over them
// takes them out. A button of a scroll list counts while the list itself is on top, even
// when it is scrolled out of view (going to it scrolls it in); one on another page of a
// page view does not.
std::vector<Engine::Button*> FocusOrder(const Engine::Scene& scene);

// Whether a tap could press `button` now, by the rule above.
bool CanFocus(const Engine::Scene& scene, const Engine::Button& button);

}  // namespace Tallgrass::Presentation::Hud
