/*
 * Builds the plant panel once, hidden, and hands back its controller. Pieces that change with the
 * plant are stored in PlantUIComponentsContainer, reached through the controller's component
 * pointer; the title and the card are stored on the controller itself. Texts without a
 * localization key stay empty here.
 */
#include "presentation/panels/plant/PlantPanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/panels/plant/PlantUIComponentsContainer.h"
#include "presentation/panels/plant/PlantUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

PlantUIController& BuildPlantPanel(SceneObject& panels, const SpriteLibrary& sprites) {
    SceneObject& panel = CreateUIObject(panels, "PlantPanel");
    Stretch(panel);
    auto& controller = panel.AddComponent<PlantUIController>();
    auto& parts = panel.AddComponent<PlantUIComponentsContainer>();
    controller.component = &parts;

    SceneObject& container = Widgets::Card(panel, "plantUIContainer", {860, 1060});
    // PanelBase's animation callbacks look for this group on the animated part to turn taps off
    // and on.
    container.AddComponent<CanvasGroup>();
    controller.container = &container;

    Text& title = Widgets::InkText(container, "plantPanelTitle", "", 60);
    // Clear of the close button at the corner.
    Place(title.Object(), {0.5f, 1}, {640, 100}, {0, -40}, {0.5f, 1});
    controller.plantPanelTitle = &title;

    SceneObject& halo = CreateUIObject(container, "Halo");
    Place(halo, {0.5f, 1}, {360, 360}, {0, -160}, {0.5f, 1});
    // A radius of 180 on a 360 square gives a circle. Its centre lies 160 + 180 = 340 below the
    // top, the same as the picture's at 180 + 160.
    AddPanel(halo, Style::Straw.WithAlpha(0.45f), 180).raycastTarget = false;
    // Has no sprite yet, as the picture depends on the plant being shown.
    Image& picture = CreateImage(container, "imgGenerator", nullptr);
    Place(picture.Object(), {0.5f, 1}, {320, 320}, {0, -180}, {0.5f, 1});
    parts.imgGenerator = &picture;

    Text& name = Widgets::InkText(container, "txtName", "", 72);
    Place(name.Object(), {0.5f, 1}, {700, 100}, {0, -520}, {0.5f, 1});
    parts.txtName = &name;

    SceneObject& levelLine = CreateUIObject(container, "bgReqLevel");
    Place(levelLine, {0.5f, 1}, {560, 80}, {0, -640}, {0.5f, 1});
    AddPanel(levelLine, Style::Berry.WithAlpha(0.18f), 40).raycastTarget = false;
    Text& level = CreateText(levelLine, "txtRequiredLevel", "", 42, Style::Berry);
    Stretch(level.Object());
    parts.bgReqLevel = &levelLine;
    parts.txtRequiredLevel = &level;

    Button& plant = Widgets::GameButton(container, "btnPlant", "", Style::Leaf, {440, 170}, 50);
    Place(plant.Object(), {0.5f, 0}, {440, 170}, {0, 70}, {0.5f, 0});
    // The button says what planting costs: the heart and the price under "Plant".
    SceneObject& face = *plant.Object().Find("Face");
    // The lookups are not checked, so GameButton must provide "Face" and "Label".
    Text& plantLabel = *face.Find("Label")->GetComponent<Text>();
    plantLabel.style.vertical = VerticalAlign::Top;
    // The bottom inset of 84 clears the heart, which reaches up to 22 + 54 = 76.
    Stretch(plantLabel.Object(), {10, 10, 10, 84});
    Widgets::Localize(plantLabel.Object(), "plant");
    Image& heart = CreateImage(face, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
    Place(heart.Object(), {0.5f, 0}, {54, 54}, {-70, 22}, {0.5f, 0});
    heart.raycastTarget = false;
    Text& cost = Widgets::OutlinedText(face, "txtCost", "", 46);
    cost.style.horizontal = HorizontalAlign::Left;
    // The heart ends at -70 + 27 = -43, and the price starts 7 units further on and grows to the
    // right.
    Place(cost.Object(), {0.5f, 0}, {200, 60}, {-36, 18}, {0, 0});
    parts.txtCost = &cost;
    parts.btnPlant = &plant;
    // The controller is held by reference and must outlive the button's clicks.
    plant.onClick.AddListener([&controller] { controller.Plant(); });

    // Takes the same area at the bottom as the plant button, 80 to 230 against 70 to 240, so the
    // two are meant to be shown in turn; this one starts hidden.
    SceneObject& hint = CreateUIObject(container, "unlockEnvInfoGO");
    Place(hint, {0.5f, 0}, {640, 150}, {0, 80}, {0.5f, 0});
    Image& hintBack = AddPanel(hint, Style::Wood.WithAlpha(0.35f), 40);
    hintBack.raycastTarget = false;
    Image& lock = CreateImage(hint, "Lock", sprites.GetSprite("Images/UI/Common/Lock"));
    Place(lock.Object(), {0, 0.5f}, {90, 90}, {30, 0}, {0, 0.5f});
    Text& hintText = Widgets::InkText(hint, "unlockEnvText", "", 50);
    // The left inset of 130 keeps the text off the lock, which spans 30 to 120.
    Stretch(hintText.Object(), {130, 20, 10, 10});
    hint.SetActive(false);
    parts.unlockEnvInfoGO = &hint;
    parts.unlockEnvText = &hintText;

    Widgets::CloseButton(container).onClick.AddListener([&controller] { controller.ClosePanel(); });
    // Only the card is switched off; the panel object holding the controller stays active.
    container.SetActive(false);
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
