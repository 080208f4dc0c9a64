#pragma once

#include <vector>

#include "core/Event.h"
#include "platform/input/Pointer.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Camera;
class SceneObject;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Touch {

// Hands touches of scene objects to them: a press to the object's IBeginTouchHandler,
// a lift to its IEndTouchHandler, found by a ray from the camera through the touched
// point. A press over the UI keeps the scene out of that touch, lift included.
class TouchController : public Tallgrass::Engine::Component {
public:
    Tallgrass::Engine::Camera* currCamera = nullptr;  // the scene's main camera when empty

    bool PointerWasOnUI() const { return pointerWasOnUI; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPointersPressed(const Tallgrass::Engine::PointerList& pointers);
    void OnPointersReleased(const Tallgrass::Engine::PointerList& pointers);
    Tallgrass::Engine::SceneObject* ObjectUnder(Tallgrass::Engine::Vector2 screenPos);

    bool pointerWasOnUI = false;
    std::vector<Tallgrass::ScopedConnection> subscriptions;
};

}  // namespace Tallgrass::Presentation::Touch
