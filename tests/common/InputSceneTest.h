#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "common/TallgrassTest.h"
#include "persistence/PreferenceStore.h"
#include "platform/app/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/input/TouchManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "presentation/touch/CameraController.h"
#include "presentation/touch/IBeginTouchHandler.h"
#include "presentation/touch/IEndTouchHandler.h"
#include "presentation/touch/TouchController.h"

namespace Tallgrass::Testing {

using Presentation::Touch::CameraController;
using Presentation::Touch::IBeginTouchHandler;
using Presentation::Touch::IEndTouchHandler;
using Presentation::Touch::TouchController;

// Counts the touches that reach its object, and whether the camera was panning or
// zooming at the lift, as an animal's view would ask.
class TouchRecorder : public Engine::Component, public IBeginTouchHandler, public IEndTouchHandler {
public:
    void OnTouchBegan(Engine::Vector2) override { ++began; }
    void OnTouchEnded(Engine::Vector2) override {
        ++ended;
        auto* camera = Servarium::GetServicesCount<CameraController>() ? Servarium::Request<CameraController>() : nullptr;
        if (camera && !camera->IsSwiping && !camera->IsZooming) ++taps;
    }
    int began = 0;
    int ended = 0;
    int taps = 0;
};

// A headless app with a small farm: the bounds box (x and z from -200 to 200), a
// camera rig at the origin whose top-down camera shows 50 units either way of screen
// up, an animal at (20, 1, 10) that records touches, and a panel over the bottom 400
// logical pixels of the screen. Input goes in as SDL events through `input`; the
// window is 540 x 960 pixels, half the logical screen.
class InputSceneTest : public TallgrassTest {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // Builds the scene and runs its first frame; saved preferences must be set before.
    void BuildScene();

    // The window pixel where a world point appears.
    Engine::Vector2 WindowOf(Engine::Vector3 world) const;
    Engine::Vector2 AnimalPoint() const { return WindowOf({20, 1, 10}); }
    Engine::Vector2 PanelPoint() const { return {270, 900}; }
    Engine::Vector2 FarmPoint() const { return {270, 300}; }
    Engine::Vector3 Rig() const { return rig->GetTransform().Position(); }
    void PlaceRig(Engine::Vector3 position) { rig->GetTransform().SetPosition(position); }

    std::filesystem::path directory;
    std::unique_ptr<Engine::Application> app;
    std::optional<Engine::TouchManager> touches;
    std::optional<Persistence::PreferenceStore> preferences;
    std::optional<Engine::InputSimulator> input;
    Engine::SceneObject* rig = nullptr;
    Engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    TouchController* touchController = nullptr;
    TouchRecorder* animal = nullptr;
};

}  // namespace Tallgrass::Testing
