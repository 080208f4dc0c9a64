/*
 * Moves an orthographic camera over the farm by shifting its parent rig and changing its size.
 * Drag, pinch and pointer handlers act during the frame and record their state in IsSwiping,
 * isLerping, IsZooming and isSwipeLocked; LateUpdate then advances the glide after a swipe and
 * clamps the view to the bounds. Swipe and glide speeds derive from the camera's size, so they are
 * recomputed when it is restored and when a pinch ends. The view is written to the preferences
 * whenever the serializer runs and read back in Start.
 */
#include "presentation/touch/CameraController.h"

#include <cmath>
#include <limits>

#include "game/GameBase.h"
#include "core/Servarium.h"
#include "persistence/PreferenceStore.h"
#include "persistence/Serializer.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/input/TouchManager.h"
#include "platform/input/TwoFingerGesture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/touch/InputHelper.h"

namespace Tallgrass::Presentation::Touch {

using Tallgrass::Servarium;
using Tallgrass::Engine::Camera;
using Tallgrass::Engine::Space;
using Tallgrass::Engine::Vector2;
using Tallgrass::Engine::Vector3;
using Tallgrass::Helpers::InputHelper;
using Tallgrass::Persistence::PreferenceStore;

namespace {

// What a missing preference reads as: no saved view.
constexpr float NotSaved = std::numeric_limits<float>::lowest();

// Looked up at each use, and null while no store is registered; callers then skip saving or
// restoring.
PreferenceStore* Preferences() {
    return Servarium::RequestIfRegistered<PreferenceStore>();
}

}  // namespace

void CameraController::Awake() { Servarium::Register<CameraController>(this); }

void CameraController::OnDestroy() {
    // The registry must not keep a component that is gone.
    if (Servarium::HasRegistered<CameraController>(this)) Servarium::Unregister<CameraController>(this);
}

// Every connection goes into one list that OnDisable clears, so switching the component off and on
// does not leave handlers subscribed twice. The gestures and the touch manager are optional.
void CameraController::OnEnable() {
    using namespace Tallgrass::Engine;
    subscriptions.emplace_back(Tallgrass::Services::Serializer::Serializer::Serializing.Subscribe([this] { OnSerializing(); }));
    if (screenTransformGesture) {
        subscriptions.emplace_back(screenTransformGesture->TransformStarted.Subscribe([this](const DragStep& s) { OnDragStarted(s); }));
        subscriptions.emplace_back(screenTransformGesture->Transformed.Subscribe([this](const DragStep& s) { OnDragged(s); }));
        subscriptions.emplace_back(screenTransformGesture->TransformCompleted.Subscribe([this](const DragStep& s) { OnDragCompleted(s); }));
    }
    if (twoFingerGesture) {
        subscriptions.emplace_back(twoFingerGesture->Transformed.Subscribe([this](const PinchStep& s) { OnPinched(s); }));
        subscriptions.emplace_back(twoFingerGesture->TransformCompleted.Subscribe([this](const PinchStep& s) { OnPinchCompleted(s); }));
    }
    touchManager = Servarium::RequestIfRegistered<TouchManager>();
    if (touchManager) {
        subscriptions.emplace_back(touchManager->PointersPressed.Subscribe([this](const PointerList&) { OnPointersPressed(); }));
        subscriptions.emplace_back(touchManager->FrameFinished.Subscribe([this] { OnInputFrameFinished(); }));
    }
    subscriptions.emplace_back(Tallgrass::Models::GameBase::GameLoaded.Subscribe([this] { OnGameLoaded(); }));
}

void CameraController::OnDisable() {
    // A connection outlives its event safely, so a touch manager already gone at
    // shutdown needs no special care.
    subscriptions.clear();
    // Looked up again on the next enable, so no pointer to a departed manager is kept.
    touchManager = nullptr;
}

// The bounds and the aspect ratio are taken once, so moving the box later does not move the
// limits. RestoreView must come before ComputeControlValues, which reads the size it may have
// changed.
void CameraController::Start() {
    Camera& camera = ViewCamera();
    // Height over width: a 1080 by 1920 screen gives about 1.78.
    aspectRatio = camera.screenSize.y / camera.screenSize.x;
    if (cameraBounds) {
        const auto bounds = CameraMath::BoundsOf(cameraBounds->GetTransform().Position(), cameraBounds->size);
        bottomLeftBound = bounds.bottomLeft;
        topRightBound = bounds.topRight;
    }
    RestoreView();
    ComputeControlValues();
}

// A camera assigned beforehand wins; otherwise the scene's main camera is fetched on first use and
// kept, so the scene must have one.
Camera& CameraController::ViewCamera() {
    if (!currCamera) currCamera = GetScene().MainCamera();
    return *currCamera;
}

void CameraController::RestoreView() {
    PreferenceStore* preferences = remembersView ? Preferences() : nullptr;
    if (!preferences || !cameraParent) return;
    posX = preferences->GetFloat(PosXKey, NotSaved);
    posZ = preferences->GetFloat(PosZKey, NotSaved);
    ortographicSize = preferences->GetFloat(OrtoSizeKey, NotSaved);
    // All three or nothing: one missing value leaves the scene's own view untouched. The exact
    // comparison works because the default comes back unchanged. The fields may keep the marker,
    // but OnSerializing overwrites them before it stores anything.
    if (posZ == NotSaved || ortographicSize == NotSaved || posX == NotSaved) return;
    // Only a damaged store holds these, and they would leave nothing on screen.
    if (!std::isfinite(posX) || !std::isfinite(posZ) || !std::isfinite(ortographicSize) || ortographicSize <= 0) return;
    // Only x and z are saved, so the height stays that of the rig.
    cameraParent->SetPosition({posX, cameraParent->Position().y, posZ});
    ViewCamera().orthographicSize = ortographicSize;
}

// Reads the live rig and camera instead of the fields, which can be out of date after any pan or
// zoom.
void CameraController::OnSerializing() {
    PreferenceStore* preferences = remembersView ? Preferences() : nullptr;
    if (!preferences || !cameraParent) return;
    const Vector3 rig = cameraParent->Position();
    posX = rig.x;
    posZ = rig.z;
    ortographicSize = ViewCamera().orthographicSize;
    preferences->SetFloat(PosXKey, posX);
    preferences->SetFloat(PosZKey, posZ);
    preferences->SetFloat(OrtoSizeKey, ortographicSize);
}

void CameraController::ComputeControlValues() {
    const auto values = CameraMath::ControlValuesFor(ViewCamera().orthographicSize);
    swipeSpeed = values.swipeSpeed;
    lerpScaleFactor = values.lerpScaleFactor;
}

// A drag that begins on the interface must not move the farm beneath it, even once it leaves the
// interface. The lock lasts until the drag completes or no pointer is down.
void CameraController::OnDragStarted(const Tallgrass::Engine::DragStep& step) {
    if (InputHelper::IsPointerOverUIObject(step.ScreenPosition)) isSwipeLocked = true;
}

void CameraController::OnDragged(const Tallgrass::Engine::DragStep& step) {
    if (isSwipeLocked || !cameraParent) return;
    Camera& camera = ViewCamera();
    // Measured in shares of the screen, so a swipe acts alike at any resolution: 54 pixels on a
    // width of 1080 are 0.05.
    const Vector2 delta = camera.ScreenToViewportPoint(step.ScreenPosition) -
                          camera.ScreenToViewportPoint(step.PreviousScreenPosition);
    deltaTouchInViewport = Vector3(delta, 0);
    if (!IsSwiping) {
        // The threshold tests this single step, not the distance since the drag began; until one
        // step exceeds it the view stays still, and afterwards even tiny steps pan.
        if (deltaTouchInViewport.Length() <= SwipeThreshold) return;
        IsSwiping = true;
    }
    cameraParent->Translate(CameraMath::PanStep(deltaTouchInViewport, swipeSpeed, aspectRatio), Space::Self);
}

// IsSwiping stays set while the glide runs; LateUpdate clears both flags when the glide arrives.
void CameraController::OnDragCompleted(const Tallgrass::Engine::DragStep&) {
    if (IsSwiping) {
        isLerping = true;
        ChooseLerpTarget();
    }
    isSwipeLocked = false;
}

// Prolongs the last drag step, scaled by lerpScaleFactor and turned from the rig's axes into the
// world's, so a quick release glides further than a slow one. Height is put back in case the rig
// is tilted. A step too short to matter makes the rig's own position the target, and LateUpdate
// then ends the glide on its next pass.
void CameraController::ChooseLerpTarget() {
    if (!cameraParent) return;
    const Vector3 rig = cameraParent->Position();
    const Vector3 step = CameraMath::PanStep(deltaTouchInViewport, lerpScaleFactor, aspectRatio);
    Vector3 target = rig + cameraParent->TransformDirection(step);
    target.y = rig.y;
    lerpTarget = Vector3::Distance(rig, target) >= LerpStartThreshold ? target : rig;
}

void CameraController::LateUpdate(float) {
    if (!cameraParent) return;
    if (isLerping) {
        const Vector3 rig = cameraParent->Position();
        if (Vector3::Distance(rig, lerpTarget) < LerpFinishThreshold) {
            isLerping = false;
            IsSwiping = false;
        } else {
            // Covers a fixed share of the remaining way each frame: with a share of 0.1, a
            // distance of 10 shrinks to 9, then 8.1. It would never quite arrive, hence the finish
            // threshold above.
            cameraParent->SetPosition(rig + (lerpTarget - rig) * LerpTime);
        }
    }
    if (IsSwiping || isLerping || IsZooming) Clamp();
}

// Casts rays through the bottom left and top right of the view at the bounds' layer. A hit means
// that corner is inside; on a miss, the point where the ray meets the box's plane tells how far
// the rig must move back.
void CameraController::Clamp() {
    if (!cameraBounds) return;
    Camera& camera = ViewCamera();
    // Rays reach only as deep as the camera sees, so the box must lie within that depth to be hit.
    const float length = camera.farClipPlane - camera.nearClipPlane;
    const int mask = Tallgrass::Engine::Layers::MaskOf(Tallgrass::Engine::Layers::CameraBound);
    const CameraMath::Bounds bounds{bottomLeftBound, topRightBound};
    const Vector3 planePoint = cameraBounds->GetTransform().Position();
    const Vector3 planeNormal = cameraBounds->GetTransform().Up();
    // Both corners are measured before either is corrected.
    const Tallgrass::Engine::Ray corners[2] = {camera.ViewportPointToRay({0, 0}), camera.ViewportPointToRay({1, 1})};
    for (int i = 0; i < 2; ++i) {
        if (Tallgrass::Engine::Physics::Raycast(GetScene(), corners[i], length, mask)) continue;
        const Vector3 p = CameraMath::PlanePoint(corners[i], planePoint, planeNormal);
        // The last argument tells which corner is out: true for the bottom left, false for the top
        // right.
        const Vector3 move = CameraMath::CornerCorrection(p, bounds, i == 0);
        if (move.z != 0) cameraParent->Translate({0, 0, move.z}, Space::Self);
        if (move.x != 0) cameraParent->Translate({move.x, 0, 0}, Space::Self);
    }
}

void CameraController::OnPinched(const Tallgrass::Engine::PinchStep& step) {
    if (InputHelper::IsPointerOverUIObject(step.ScreenPosition)) return;
    Camera& camera = ViewCamera();
    // Must be taken before the size changes, as the wheel's correction below compares the ground
    // point before and after.
    const Vector3 before = GroundUnder(step.ScreenPosition);
    camera.orthographicSize = CameraMath::PinchedSize(camera.orthographicSize, step.ScaleChange, zoomSpeed);
    // The wheel zooms about the mouse, as maps on a desktop do: the rig moves so the
    // ground under it stays under it (the clamp at the end of the frame still holds).
    if (step.FromWheel && cameraParent) {
        // If the mouse was over x = 10 and the zoom leaves it over x = 8, the shift is 2, and
        // moving the rig by 2 brings 10 back under it.
        Vector3 shift = before - GroundUnder(step.ScreenPosition);
        shift.y = 0;
        cameraParent->SetPosition(cameraParent->Position() + shift);
    }
    // A pinch ends any swipe or glide, and the lock keeps a finger that stays down afterwards from
    // dragging the view.
    IsSwiping = false;
    isLerping = false;
    IsZooming = true;
    isSwipeLocked = true;
    CameraResized.Raise(camera.orthographicSize, MinCameraOrtoSize, MaxCameraOrtoSize);
}

// Uses a level plane at the box's height, or through the origin when there are no bounds, so
// zooming about the mouse works without a box.
Vector3 CameraController::GroundUnder(Vector2 screenPosition) {
    const Vector3 planePoint = cameraBounds ? cameraBounds->GetTransform().Position() : Vector3{};
    return CameraMath::PlanePoint(ViewCamera().ScreenPointToRay(screenPosition), planePoint, Vector3::Up());
}

void CameraController::OnPinchCompleted(const Tallgrass::Engine::PinchStep&) { ComputeControlValues(); }

// A new touch stops the glide where it is, so the player can catch the moving view.
void CameraController::OnPointersPressed() {
    IsSwiping = false;
    isLerping = false;
}

// Releases the lock and the zoom state once no pointer is down, including a lock that no completed
// drag has lifted.
void CameraController::OnInputFrameFinished() {
    if (touchManager && !touchManager->AnyPointerDown()) {
        isSwipeLocked = false;
        IsZooming = false;
    }
}

// Announces the current size once after loading, so listeners have it before the first pinch.
void CameraController::OnGameLoaded() {
    CameraResized.Raise(ViewCamera().orthographicSize, MinCameraOrtoSize, MaxCameraOrtoSize);
}

}  // namespace Tallgrass::Presentation::Touch
