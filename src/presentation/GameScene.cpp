#include "presentation/GameScene.h"

#include "platform/app/Application.h"
#include "platform/scene/Camera.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/audio/AudioRig.h"

namespace Tallgrass::Presentation {

void BuildGameScene(Engine::Application& app) {
    Engine::Scene& scene = app.GetScene();
    // The sound service first: everything that starts after it may ask for IAudio.
    Audio::BuildAudio(scene);
    Services::Ads::BuildAds(scene);
    scene.background = Engine::Color::Rgb(126, 200, 80);
    Engine::SceneObject& rig = scene.CreateObject("CameraRig");
    Engine::SceneObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().localPosition = {0, 100, 0};
    cameraObject.GetTransform().localRotation = Engine::Quaternion::Euler(90, 90, 0);
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 60;
}

}  // namespace Tallgrass::Presentation
