/*
 * Builds a small headless scene in which touches can land on an animal, on open ground or on a
 * panel, and clears it away again. SetUp creates the app, the touch manager, the preferences and
 * the input simulator; BuildScene is a separate step, so a test can store preferences before the
 * camera parts exist. WindowOf then turns world points into the window pixels that the simulator
 * takes.
 */
#include "common/InputSceneTest.h"

#include "platform/physics/Layers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "presentation/touch/CameraInput.h"

#include <string>

#include <SDL.h>
#include <unistd.h>

namespace Tallgrass::Testing {

using namespace Engine;
using Presentation::Touch::AddCameraInput;
using Presentation::Touch::CameraInput;

void InputSceneTest::SetUp() {
    TallgrassTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test and process id together keep tests that run at the same time in separate
    // folders. Process ids come round again, so leftovers under the same name are removed first.
    directory = std::filesystem::temp_directory_path() /
                ("tallgrass-input-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    app = Application::CreateHeadless({540, 960});
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    touches.emplace();
    touches->Attach(app->GetInput(), &app->GetEventSystem());
    preferences.emplace(directory / Persistence::PreferenceStore::FileName);
    Servarium::Register<Persistence::PreferenceStore>(&*preferences);
    // Simulated input runs whole app frames of a fixed length, so gestures take the same time on
    // any machine.
    input.emplace(app->WindowSize(), [this] { app->Frame(FrameTime); });
}

void InputSceneTest::TearDown() {
    // Undone from the users down: the simulator calls into the app, the scene is cleared while the
    // touch manager and preferences still exist, and the touch manager is attached to the app's
    // input. The check on app covers a set-up that failed before creating it.
    input.reset();
    if (app) app->GetScene().Clear();
    touches.reset();
    app.reset();
    std::filesystem::remove_all(directory);
    TallgrassTest::TearDown();
}

void InputSceneTest::BuildScene() {
    Scene& scene = app->GetScene();

    SceneObject& bounds = scene.CreateObject("Bounds");
    bounds.layer = Layers::CameraBound;
    auto& boundsBox = bounds.AddComponent<BoxCollider>(Vector3{}, Vector3{400, 1, 400});

    SceneObject& pen = scene.CreateObject("Animal");
    pen.GetTransform().localPosition = {20, 1, 10};
    // The box reaches from 0 to 2 in height, so it stands on the ground, and covers x from 15 to
    // 25 and z from 5 to 15.
    pen.AddComponent<BoxCollider>(Vector3{}, Vector3{10, 2, 10});
    animal = &pen.AddComponent<TouchRecorder>();

    rig = &scene.CreateObject("CameraRig");
    SceneObject& eye = rig->CreateChild("Camera");
    eye.tag = "MainCamera";
    eye.GetTransform().localPosition = {0, 100, 0};
    eye.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    camera = &eye.AddComponent<Camera>();
    // Half the visible height: 100 units fill the window's 960 pixels, which makes 9.6 pixels to a
    // unit.
    camera->orthographicSize = 50;
    // The result holds references, so the pointers taken from it stay good after this local is
    // gone.
    const CameraInput parts = AddCameraInput(*app, *camera, rig->GetTransform(), boundsBox);
    controller = &parts.controller;
    touchController = &parts.touches;

    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<Canvas>();
    SceneObject& panel = canvas.CreateChild("Panel");
    // Anchored to the middle of the bottom edge. Its 400 logical pixels are 200 in the window,
    // from y = 760 to 960, so PanelPoint at 900 hits it and FarmPoint at 300 doesn't.
    panel.AddComponent<RectTransform>().Place({0.5f, 0}, {1080, 400}, {0, 0}, {0.5f, 0});
    panel.AddComponent<Image>();

    app->Frame(FrameTime);
}

// Goes from world to logical screen and from there to window pixels. The result holds for the
// camera's present position, so ask again after a pan or zoom.
Vector2 InputSceneTest::WindowOf(Vector3 world) const {
    return app->GetLetterbox().ScreenToWindow(camera->WorldToScreenPoint(world).XY());
}

}  // namespace Tallgrass::Testing
