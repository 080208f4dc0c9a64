#pragma once

// EventSystem: sends this frame's pointer and wheel events to the UI. A press goes to the
// topmost element under the pointer (its nearest handler up the tree); a release over the
// element that took the press clicks it; moving a press more than `dragThreshold` starts
// a drag on the nearest drag handler (a scroll view), which cancels the click. Enter and
// exit follow the pressed pointers.
//
//   eventSystem.SetScene(&scene);
//   eventSystem.Process(input);                    // the application does this each frame
//   eventSystem.RaycastAll(screenPoint);           // UI elements under a point, topmost first
//   eventSystem.IsPointerOverUI(screenPoint);

#include <map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIRaycast.h"

namespace Tallgrass::Engine {

class Input;
class Scene;
class SceneObject;
struct PointerEvent;
struct WheelEvent;

class EventSystem {
public:
    float dragThreshold = 20;  // logical pixels

    void SetScene(Scene* value);
    void Process(const Input& input);
    void HandlePointer(const PointerEvent& event);
    void HandleWheel(const WheelEvent& event);

    std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Fills `results` (cleared first) so a caller can reuse one list.
    void RaycastAll(Vector2 screenPoint, std::vector<UIRaycastResult>& results) const;
    bool IsPointerOverUI(Vector2 screenPoint) const;

private:
    struct PointerState {
        PointerEventData data;
        SceneObject* hovered = nullptr;
        SceneObject* pressHandler = nullptr;  // receives up and click
        SceneObject* dragHandler = nullptr;
        SceneObject* pressTarget = nullptr;   // the object first hit
        bool eligibleForClick = false;
    };
    void UpdateHover(PointerState& state, SceneObject* newHover);
    void Release(PointerState& state, Vector2 position, bool cancelled);
    SceneObject* TopHit(Vector2 screenPoint) const;
    bool Alive(SceneObject* object) const;

    Scene* scene = nullptr;
    std::map<int, PointerState> pointers;
    mutable std::vector<UIRaycastResult> scratch;
};

}  // namespace Tallgrass::Engine
