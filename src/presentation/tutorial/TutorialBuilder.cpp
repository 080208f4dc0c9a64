#include "presentation/tutorial/TutorialBuilder.h"

#include <stdexcept>
#include <string>

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/farm/FarmPlan.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/panels/boosters/BoosterUIController.h"
#include "presentation/panels/upgrade/UpgradeUIController.h"
#include "presentation/tutorial/HowToPlayBoosterPanel.h"
#include "presentation/tutorial/HowToPlayManager.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Tutorial {

using namespace Engine;

namespace {

// At the start view a canvas unit of the hints is about a unit of the screen, so the
// hand and its text read like the HUD's.
constexpr float WorldUnitsPerCanvasUnit = 0.06f;
constexpr Vector2 HintsSize{480, 390};
constexpr Vector2 TapHandSize{100, 100};
// The fingertip of the pointing-up hand, the point it pulses about, on the animal's
// head in the pen's middle: at twice its size the hand still ends above the pen's sign.
constexpr Vector2 TapHandFingertip{0.42f, 0.95f};
constexpr Vector2 TapHandPosition{0, 24};
constexpr Vector2 UpgradeHandSize{140, 140};
// From the upgrade button's centre: the pointing-down hand's fingertip stands just above
// the button and bobs half as far again up.
constexpr Vector2 UpgradeHandPosition{0, 84};

SceneObject& FirstPen(Scene& scene, const Farm::FarmPlan& plan) {
    SceneObject* pen = nullptr;
    if (!plan.areas.empty() && !plan.areas.front().animals.empty())
        pen = scene.Find("Farm/" + plan.areas.front().name + "/" + plan.areas.front().animals.front());
    if (!pen || !pen->Parent()) throw std::logic_error("the tutorial needs the farm's first pen");
    return *pen;
}

// A world-space canvas over the pen, so the hint stays on it as the camera moves.
SceneObject& BuildTapHint(Scene& scene, SceneObject& pen, HowToPlayManager& manager, const SpriteLibrary& sprites) {
    SceneObject& hints = CreateCanvas(scene, "HowToPlayHints", 0, pen.Parent());
    hints.GetTransform().localPosition = pen.GetTransform().localPosition;
    Canvas& canvas = *hints.GetComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    canvas.worldUnitsPerPixel = WorldUnitsPerCanvasUnit;
    RectOf(hints).sizeDelta = HintsSize;

    Image& hand = CreateImage(hints, "imageTapHand", sprites.GetSprite("Images/UI/Common/Hand"));
    Place(hand.Object(), {0.5f, 0.5f}, TapHandSize, TapHandPosition, TapHandFingertip);
    hand.raycastTarget = false;
    hand.Object().SetActive(false);
    manager.imageTapHand = &RectOf(hand.Object());

    Text& text = Widgets::OutlinedText(hints, "textTap", "", 80);
    text.style.outlineWidth = 8;
    Place(text.Object(), {0.5f, 1}, {HintsSize.x, 110}, {0, -10}, {0.5f, 1});
    text.Object().SetActive(false);
    manager.textTap = &text;
    return hints;
}

void BuildUpgradeHint(const Hud::HudParts& hud, HowToPlayManager& manager, const SpriteLibrary& sprites) {
    SceneObject* button = hud.bottomBar.Find("btnUpgradePanel");
    if (!button) throw std::logic_error("the tutorial needs the HUD's upgrade button");
    Image& hand = CreateImage(*button, "imageUpgradeHand", sprites.GetSprite("Images/UI/Common/HandDown"));
    Place(hand.Object(), {0.5f, 0.5f}, UpgradeHandSize, UpgradeHandPosition, {0.5f, 0});
    hand.raycastTarget = false;
    hand.Object().SetActive(false);
    manager.imageUpgradeHand = &RectOf(hand.Object());
}

}  // namespace

HowToPlayManager& BuildTutorial(Scene& scene, const Farm::FarmPlan& plan, const Hud::HudParts& hud,
                                Panels::BoosterUIController& boosters, Panels::UpgradeUIController& upgrades,
                                const SpriteLibrary& sprites) {
    auto& manager = scene.CreateObject("HowToPlay").AddComponent<HowToPlayManager>();
    BuildTapHint(scene, FirstPen(scene, plan), manager, sprites);
    BuildUpgradeHint(hud, manager, sprites);
    manager.howToPlayBoosterPanel = &BuildHowToPlayBoosterPanel(hud.panels, sprites);
    manager.boosterPanelButton = boosters.openCloseBoosterPanelButton;
    manager.upgradePanelCanvas = upgrades.canvas;
    return manager;
}

}  // namespace Tallgrass::Presentation::Tutorial
