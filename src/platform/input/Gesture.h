#pragma once

#include "platform/input/Pointer.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class TouchManager;

// A recogniser fed by the touch manager before it raises its own pointer events. Each
// call names the pointers that changed and every pointer down after the change. As a
// component it listens to the registered touch manager while it is enabled.
class Gesture : public Component {
public:
    virtual void PointersPressed(const PointerList& pressed, const PointerList& down) = 0;
    virtual void PointersMoved(const PointerList& moved, const PointerList& down) = 0;
    // A cancelled pointer (the system took the touch away) ends a gesture like a lift.
    virtual void PointersReleased(const PointerList& released, const PointerList& down) = 0;
    // The mouse wheel turned about `position`, as if two fingers spread by `scaleChange`.
    virtual void Wheel(Vector2 /*position*/, float /*scaleChange*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TouchManager* manager = nullptr;
};

}  // namespace Tallgrass::Engine
