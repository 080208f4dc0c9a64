#pragma once

// What a player sees of a UI element or a world object, for `ui` and `click`: the part
// of it the window shows, the scroll view that hides it, what lies on top of it, and
// whether a tap on it would be taken. Rectangles are window pixels, origin top-left.

#include <optional>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {
class Application;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::App {

// `a` and `b` meet (edges included: a sprite narrowed to nothing still stands somewhere).
bool Touches(const Engine::Rect& a, const Engine::Rect& b);
Engine::Rect WindowBounds(const Engine::Application& app);

// The nearest scroll view (or page view) above `object` whose viewport leaves `point`
// out, or null.
const Engine::SceneObject* ClippingAt(const Engine::Application& app, const Engine::SceneObject& object,
                                      Engine::Vector2 point);

// The object that takes a tap for `object`: itself or its nearest ancestor with a
// pointer handler (a button), or null when none does.
const Engine::SceneObject* TapTaker(const Engine::SceneObject& object);

// What a tap at `point` would reach instead of `object`: null when the tap reaches it
// (the topmost UI element under the point is part of it, or, for a world object, no UI
// element lies over it and no other collider stands in front).
const Engine::SceneObject* CoverAt(Engine::Application& app, const Engine::SceneObject& object, Engine::Vector2 point);

}  // namespace Tallgrass::App
