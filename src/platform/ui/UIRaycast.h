#pragma once

// UIRaycast: which UI elements lie under a screen point. Every active graphic that is a
// raycast target, on an enabled canvas, inside its clipping scroll views and not under a
// canvas group that lets pointers through, counts; the list is topmost first (higher
// canvas sorting order first, then the later drawn element first).

#include <vector>

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

class Graphic;
class Scene;
class SceneObject;

struct UIRaycastResult {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // draw index within the canvas; higher is on top
};

void UIRaycastAll(const Scene& scene, Vector2 screenPoint, std::vector<UIRaycastResult>& results);

}  // namespace Tallgrass::Engine
