#pragma once

// What script commands that drive the engine build on (the input commands tap, press,
// drag, click ... push SDL events and run frames through these):
//
//   Engine::Application& app = EngineOf(context);     // ScriptError when not open
//   SDL_Event e{}; ...; Engine::Application::PushEvent(e);   window pixels, top-left origin
//   RunEngineFrames(context, 1);                       // the next frame polls the events
//   FindByPath(app, "GalleryCanvas/Sections/Buttons/Body/Row/btnPlant");
//   WindowRectOfPath(app, path);                       // window pixels, top-left origin

#include <optional>
#include <string>

#include "platform/math/Rect.h"

namespace Tallgrass::Engine {
class Application;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::App {

class ScriptContext;

inline constexpr float ScriptFrameTime = 1.0f / 60.0f;

Engine::Application& EngineOf(ScriptContext& context);
Engine::SceneObject* FindByPath(Engine::Application& app, const std::string& path);
// The window rectangle of an active UI element or tappable object by path.
std::optional<Engine::Rect> WindowRectOfPath(Engine::Application& app, const std::string& path);
// Whole session frames: model, input, scene and render.
void RunEngineFrames(ScriptContext& context, int count, float deltaTime = ScriptFrameTime);

}  // namespace Tallgrass::App
