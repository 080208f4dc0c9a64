#include "presentation/GameScene.h"

#include "platform/app/Application.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/audio/AudioRig.h"
#include "presentation/farm/UpgradeCostReports.h"
#include "presentation/panels/boosters/BoosterTimeAway.h"
#include "presentation/panels/bonus/BonusOffering.h"

namespace Tallgrass::Presentation {
namespace {

// The rules that the farm's panels and views will carry, until they exist: the bonus
// offers, the boosters' catch-up on return and the upgrade-cost reports.
class GameRules final : public Engine::Component {
    Panels::BonusOffering bonusOffering;
    Panels::BoosterTimeAway boosterTimeAway;
    Farm::UpgradeCostReports upgradeCostReports;
};

}  // namespace

void BuildGameScene(Engine::Application& app) {
    Engine::Scene& scene = app.GetScene();
    // The sound service first: everything that starts after it may ask for IAudio.
    Audio::BuildAudio(scene);
    Services::Ads::BuildAds(scene);
    scene.CreateObject("GameRules").AddComponent<GameRules>();
    scene.background = Engine::Color::Rgb(126, 200, 80);
    Engine::SceneObject& rig = scene.CreateObject("CameraRig");
    Engine::SceneObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().localPosition = {0, 100, 0};
    cameraObject.GetTransform().localRotation = Engine::Quaternion::Euler(90, 90, 0);
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = 60;
}

}  // namespace Tallgrass::Presentation
