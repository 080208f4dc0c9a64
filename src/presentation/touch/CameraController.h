#pragma once

#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "presentation/touch/CameraMath.h"

namespace Tallgrass::Engine {
class BoxCollider;
class Camera;
class Transform;
class ScreenTransformGesture;
class TouchManager;
class TwoFingerGesture;
struct DragStep;
struct PinchStep;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Touch {

// The farm camera: one finger drags the rig over the farm, a flick glides on, two
// fingers zoom, and so does the wheel, about the mouse; the rig stays inside the bounds
// box, and the view is remembered between launches. It moves only the rig and changes
// only the camera's orthographic size.
class CameraController : public Tallgrass::Engine::Component, public Tallgrass::IService {
public:
    static constexpr float MinCameraOrtoSize = CameraMath::MinCameraOrtoSize;
    static constexpr float MaxCameraOrtoSize = CameraMath::MaxCameraOrtoSize;
    static constexpr float MinSwipeSpeed = CameraMath::MinSwipeSpeed;
    static constexpr float MaxSwipeSpeed = CameraMath::MaxSwipeSpeed;
    static constexpr float MinLerpScaleFactor = CameraMath::MinLerpScaleFactor;
    static constexpr float MaxLerpScaleFactor = CameraMath::MaxLerpScaleFactor;
    static constexpr float LerpStartThreshold = 1.5f;
    static constexpr const char* PosXKey = "camPosX";
    static constexpr const char* PosZKey = "camPosZ";
    static constexpr const char* OrtoSizeKey = "camOrtoSize";

    // (orthographic size, min size, max size).
    static inline Tallgrass::StaticEvent<float, float, float> CameraResized;

    // Scene values.
    Tallgrass::Engine::BoxCollider* cameraBounds = nullptr;  // on the layer "CameraBound"
    float LerpFinishThreshold = 0.5f;
    float LerpTime = 0.1f;
    float SwipeThreshold = 0.015f;
    float zoomSpeed = 80;
    Tallgrass::Engine::ScreenTransformGesture* screenTransformGesture = nullptr;
    Tallgrass::Engine::TwoFingerGesture* twoFingerGesture = nullptr;
    Tallgrass::Engine::Camera* currCamera = nullptr;  // the scene's main camera when empty
    Tallgrass::Engine::Transform* cameraParent = nullptr;
    // The farm's view is the player's, kept in the preferences; another scene's camera
    // (the gallery's) keeps its view in memory and leaves the farm's alone.
    bool remembersView = true;

    // Read by the animal views to tell a tap from a drag or a pinch.
    bool IsSwiping = false;
    bool IsZooming = false;

    void OnGameLoaded();

    bool IsLerping() const { return isLerping; }
    bool IsSwipeLocked() const { return isSwipeLocked; }
    Tallgrass::Engine::Vector3 LerpTarget() const { return lerpTarget; }
    Tallgrass::Engine::Vector3 BottomLeftBound() const { return bottomLeftBound; }
    Tallgrass::Engine::Vector3 TopRightBound() const { return topRightBound; }
    float SwipeSpeed() const { return swipeSpeed; }
    float LerpScaleFactor() const { return lerpScaleFactor; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate(float deltaTime) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSerializing();
    void OnDragStarted(const Tallgrass::Engine::DragStep& step);
    void OnDragged(const Tallgrass::Engine::DragStep& step);
    void OnDragCompleted(const Tallgrass::Engine::DragStep& step);
    void OnPinched(const Tallgrass::Engine::PinchStep& step);
    void OnPinchCompleted(const Tallgrass::Engine::PinchStep& step);
    void OnPointersPressed();
    void OnInputFrameFinished();

    void RestoreView();
    void ComputeControlValues();
    void ChooseLerpTarget();
    void Clamp();
    // The point of the ground (the bounds box's plane) seen at a screen position.
    Tallgrass::Engine::Vector3 GroundUnder(Tallgrass::Engine::Vector2 screenPosition);
    Tallgrass::Engine::Camera& ViewCamera();

    float swipeSpeed = CameraMath::MinSwipeSpeed;
    float lerpScaleFactor = CameraMath::MinLerpScaleFactor;
    float aspectRatio = 1;
    Tallgrass::Engine::Vector3 deltaTouchInViewport;
    bool isLerping = false;
    bool isSwipeLocked = false;
    Tallgrass::Engine::Vector3 lerpTarget;
    Tallgrass::Engine::Vector3 bottomLeftBound;
    Tallgrass::Engine::Vector3 topRightBound;
    float posX = 0;
    float posZ = 0;
    float ortographicSize = 0;

    Tallgrass::Engine::TouchManager* touchManager = nullptr;
    std::vector<Tallgrass::ScopedConnection> subscriptions;
};

}  // namespace Tallgrass::Presentation::Touch
