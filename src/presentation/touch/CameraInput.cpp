/*
 * Puts the two gesture recognisers, the camera controller and the tap dispatcher on one inactive
 * object, wires them together by pointer and only then activates it. The returned struct holds
 * references to components on that object and owns neither.
 */
#include "presentation/touch/CameraInput.h"

#include "core/Servarium.h"
#include "platform/app/Application.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TwoFingerGesture.h"
#include "presentation/touch/CameraController.h"
#include "presentation/touch/TouchController.h"

namespace Tallgrass::Presentation::Touch {

using namespace Engine;


CameraInput AddCameraInput(Application& app, Engine::Camera& camera, Transform& rig, BoxCollider& bounds) {
    Scene& scene = app.GetScene();
    // TouchController::Start subscribes only when a TouchManager is registered, so the manager is
    // made before the object that depends on it.
    if (Servarium::GetServicesCount<TouchManager>() == 0)
        scene.CreateObject("TouchManager").AddComponent<TouchManager>(app.GetInput(), &app.GetEventSystem());

    // Inactive while it is put together, as an editor's values are in place before a
    // component wakes.
    SceneObject& input = scene.CreateObject("CameraInput");
    input.SetActive(false);
    auto& drag = input.AddComponent<ScreenTransformGesture>();
    auto& pinch = input.AddComponent<TwoFingerGesture>();
    auto& controller = input.AddComponent<CameraController>();
    // The controller keeps plain pointers to the caller's bounds, camera and rig, so these must
    // live as long as it uses them.
    controller.cameraBounds = &bounds;
    controller.screenTransformGesture = &drag;
    controller.twoFingerGesture = &pinch;
    controller.currCamera = &camera;
    controller.cameraParent = &rig;
    auto& touches = input.AddComponent<TouchController>();
    touches.currCamera = &camera;
    input.SetActive(true);
    return {controller, touches};
}

}  // namespace Tallgrass::Presentation::Touch
