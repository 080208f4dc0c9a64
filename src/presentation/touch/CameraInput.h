#pragma once

namespace Tallgrass::Engine {
class Application;
class BoxCollider;
class Camera;
class Transform;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Touch {

class CameraController;
class TouchController;

struct CameraInput {
    CameraController& controller;
    TouchController& touches;
};

// Puts the farm's touch input into the app's scene: the touch manager (one per scene,
// made here when there is none), the drag and pinch recognisers, the camera controller
// that moves `rig` within `bounds` (an object on the layer "CameraBound") and zooms
// `camera`, and the dispatcher of taps to scene objects, on an object "CameraInput".
// The controller wakes with these values in place and starts with the next frame.
CameraInput AddCameraInput(Engine::Application& app, Engine::Camera& camera, Engine::Transform& rig,
                           Engine::BoxCollider& bounds);

}  // namespace Tallgrass::Presentation::Touch
