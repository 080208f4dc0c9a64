/*
 * Builds the card for touch gestures and the world objects it needs: a bounded meadow, camera
 * input on the existing camera rig, and a chick that can be tapped. The controller made by
 * AddCameraInput is the shared state: the chick reads it to tell a tap from the end of a drag or
 * pinch, and the status line reads it to name the current movement. It is therefore created before
 * both. Without a main camera on a parent rig the card stays empty.
 */
#include <cmath>
#include <algorithm>
#include <numbers>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/touch/CameraController.h"
#include "presentation/touch/CameraInput.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"
#include "presentation/touch/IEndTouchHandler.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;
using Touch::AddCameraInput;
using Touch::CameraController;
using Touch::IEndTouchHandler;

namespace {

// The chick on the meadow: each tap (not the lift of a drag or a pinch) counts and
// makes it hop.
class HoppingChick : public Component, public IEndTouchHandler {
public:
    HoppingChick(Text& counterText, CameraController& cameraController)
        : counter(counterText), camera(cameraController) {}

    // The flags are read when the finger lifts, so this relies on the controller still holding
    // them at that moment.
    void OnTouchEnded(Vector2) override {
        if (camera.IsSwiping || camera.IsZooming) return;
        ++taps;
        // Restarts the hop from the beginning, even when the last one is still running.
        hop = 0;
        counter.text = "Taps: " + std::to_string(taps);
    }

protected:
    // Scales the chick along half a sine wave: at 0.2 seconds t is 0.5 and the scale peaks at
    // 1.35. Clamping t to 1 makes the last step land on normal size however long the frame was;
    // without it the sine could turn negative and leave the chick shrunken.
    void Update(float deltaTime) override {
        if (hop < 0) return;
        hop += deltaTime;
        const float t = std::min(hop / HopTime, 1.0f);
        GetTransform().localScale = Vector3::One() * (1 + 0.35f * std::sin(t * std::numbers::pi_v<float>));
        if (t >= 1) hop = -1;
    }

private:
    static constexpr float HopTime = 0.4f;
    Text& counter;
    CameraController& camera;
    int taps = 0;
    // A negative value means no hop is running; zero or more is the time since it began.
    float hop = -1;
};

// Says what the camera is doing, so a drag, a glide and a pinch can be watched.
class CameraStatus : public Component {
public:
    CameraStatus(Text& statusText, CameraController& cameraController, Camera& viewCamera)
        : status(statusText), controller(cameraController), camera(viewCamera) {}

protected:
    // The order of the tests decides when several states hold at once: zooming wins over gliding,
    // and gliding over swiping. The zoom is rounded for display, so 59.6 reads as 60.
    void LateUpdate(float) override {
        const char* doing = controller.IsZooming ? "zooming" : controller.IsLerping() ? "gliding"
                            : controller.IsSwiping ? "swiping" : "still";
        status.text = "Zoom " + std::to_string(static_cast<int>(std::lround(camera.orthographicSize))) + ", " + doing;
    }

private:
    Text& status;
    CameraController& controller;
    Camera& camera;
};

}  // namespace

GallerySection GestureSection() {
    return {"Gestures", "Drag, pinch & tap", [](SceneObject& body, GalleryContext& context) {
                Scene& scene = context.scene;
                Camera* camera = scene.MainCamera();
                SceneObject* rig = camera ? camera->Object().Parent() : nullptr;
                // Leaves before anything is created, so no text is left behind that nothing would
                // update.
                if (!camera || !rig) return;

                Text& hint = CreateText(body, "Hint", "Drag or pinch the meadow up top; tap the chick.",
                                        Style::BodyTextSize, Style::Ink);
                hint.style.bold = false;
                Place(hint.Object(), {0.5f, 1}, {470, 110}, {0, 0}, {0.5f, 1});
                Text& counter = CreateText(body, "TapCount", "Taps: 0", Style::BodyTextSize, Style::Ink);
                Place(counter.Object(), {0.5f, 0}, {470, 50}, {0, 60}, {0.5f, 0});
                Text& status = CreateText(body, "CameraStatus", "", Style::BodyTextSize, Style::DarkWood);
                Place(status.Object(), {0.5f, 0}, {470, 50}, {0, 6}, {0.5f, 0});

                // The area the camera may show: the starting view and room around the pens,
                // which the strip of world above the cards shows.
                SceneObject& field = scene.CreateObject("GestureField");
                field.layer = Layers::CameraBound;
                field.GetTransform().localPosition = {20, 0, 0};
                // Centred on x 20, the box reaches from -80 to 120 in x and from -80 to 80 in z.
                // The drawn ground below repeats the 200 by 160, so change both together.
                auto& bounds = field.AddComponent<BoxCollider>(Vector3{}, Vector3{200, 1, 160});
                auto& ground = field.AddComponent<ShapeRenderer>();
                ground.size = {200, 160};
                ground.color = Style::DarkGrass;
                ground.cornerRadius = 6;
                // One below the path's -1, so the meadow does not cover it.
                ground.sortingOrder = -2;

                CameraController& controller = AddCameraInput(context.app, *camera, rig->GetTransform(), bounds).controller;
                // The gallery's view is its own: the player's farm camera stays where the player left it.
                controller.remembersView = false;
                // The status component lives on a scene object of its own but writes to a text on
                // the card, so that text must stay alive as long as it does.
                scene.CreateObject("GestureStatus").AddComponent<CameraStatus>(status, controller, *camera);

                SceneObject& chick = scene.CreateObject("Chick");
                chick.GetTransform().localPosition = {28, 0, 8};
                auto& sprite = chick.AddComponent<SpriteRenderer>();
                sprite.sprite = context.Sprite("Images/UI/Generators/1x/Chicken");
                sprite.size = 7;
                // The box gives touches something to hit and is as wide as the sprite. It rises to
                // 2 while the field's box ends at 0.5, so from above the chick is met first.
                chick.AddComponent<BoxCollider>(Vector3{0, 1, 0}, Vector3{7, 2, 7});
                chick.AddComponent<HoppingChick>(counter, controller);
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
