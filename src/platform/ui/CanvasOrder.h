#pragma once

// The canvases of a scene in drawing order, bottom first: world-space canvases (farther
// up the screen first), then screen-space canvases by sorting order; ties in scene order.
// Only outermost canvases are listed; nested ones are drawn with their parent.

#include <vector>

namespace Tallgrass::Engine {

class Canvas;
class Scene;
class SceneObject;

std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene);
// The same into `out`, whose storage is reused.
void CanvasesInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

// Whether a nested canvas on the way from `object` up to its outermost canvas is disabled.
bool HiddenByNestedCanvas(const SceneObject& object);

}  // namespace Tallgrass::Engine
