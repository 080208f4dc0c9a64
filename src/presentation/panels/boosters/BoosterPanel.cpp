/*
 * Builds the booster drawer with its header and rows, the button that opens it, the indicators of
 * running boosters and the description popup, spread over the HUD canvas, the bottom bar and the
 * panels' canvas. One BoosterUIController on the drawer's panel receives pointers to the parts it
 * drives, and a notifier beside it receives the badge. The popup is built first because the rows
 * need its controller.
 */
#include "presentation/panels/boosters/BoosterPanel.h"

#include <string>

#include "boosters/MainBoosterType.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/panels/boosters/BoosterDescriptionUIController.h"
#include "presentation/panels/boosters/BoosterNotifierController.h"
#include "presentation/panels/boosters/BoosterRow.h"
#include "presentation/panels/boosters/BoosterUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
using Models::Boosters::AllMainBoosterTypes;
using Models::Boosters::MainBoosterType;
using Models::Boosters::MainBoosterTypeName;
namespace Style = Widgets::Style;

namespace {

constexpr Vector2 DrawerSize{1040, 660};
// Row tops fall at 140, 308 and 476. A fourth would start at 644 in a drawer 660 high, so another
// booster needs a taller drawer or a smaller step.
constexpr float FirstRowTop = 140;
constexpr float RowStep = 168;
constexpr float IndicatorSize = 110;

// The type's name is also the picture's file name, so renaming a type means renaming its art.
std::string SpritePath(MainBoosterType type) { return "Images/UI/Boosters/" + std::string(MainBoosterTypeName(type)); }

BoosterDescriptionUIController& BuildDescription(SceneObject& panels) {
    SceneObject& panel = CreateUIObject(panels, "BoosterDescription");
    Stretch(panel);
    auto& controller = panel.AddComponent<BoosterDescriptionUIController>();
    SceneObject& container = Widgets::Card(panel, "DescriptionContainer", {820, 600});
    container.AddComponent<CanvasGroup>();
    controller.DescriptionContainer = &container;
    Text& name = Widgets::InkText(container, "txtName", "", 60);
    Place(name.Object(), {0.5f, 1}, {640, 90}, {0, -44}, {0.5f, 1});
    controller.txtName = &name;
    Text& detail = Widgets::InkText(container, "txtDetail", "", 42);
    detail.style.bold = false;
    Stretch(detail.Object(), {60, 60, 150, 60});
    controller.txtDetail = &detail;
    // Capturing the controller by reference relies on it living as long as the button; both belong
    // to the same panel.
    Widgets::CloseButton(container).onClick.AddListener([&controller] { controller.ClosePanel(); });
    container.SetActive(false);
    return controller;
}

void BuildHeader(SceneObject& drawer, BoosterUIController& controller, const SpriteLibrary& sprites) {
    Text& title = Widgets::InkText(drawer, "Title", "", 56);
    title.style.horizontal = HorizontalAlign::Left;
    Place(title.Object(), {0, 1}, {440, 100}, {40, -24}, {0, 1});
    Widgets::Localize(title.Object(), "boostersTitle");

    Button& reload = Widgets::GameButton(drawer, "reloadBoostersButton", "", Style::Pumpkin, {460, 104}, 40);
    Place(reload.Object(), {1, 1}, {460, 104}, {-24, -22}, {1, 1});
    SceneObject& face = *reload.Object().Find("Face");
    // The video picture covers 18 to 94 from the left, so the label starts at 96.
    Stretch(*face.Find("Label"), {96, 10, 4, 4});
    Widgets::Localize(reload.Object(), "reloadBoosters");
    Image& tv = CreateImage(face, "Video", sprites.GetSprite("Images/UI/SideBoosters/default_ads"));
    Place(tv.Object(), {0, 0.5f}, {76, 76}, {18, 0}, {0, 0.5f});
    tv.raycastTarget = false;
    auto& rewarded = reload.Object().AddComponent<Services::Ads::RewardedAdsButton>();
    rewarded.button = &reload;
    // Gives this video its own placement, defined by the controller; the bonus panel's button sets
    // none.
    rewarded.placementId = BoosterUIController::ReloadVideoPlacement;
    controller.reloadBoostersButton = &rewarded;
}

void BuildIndicators(SceneObject& hud, BoosterUIController& controller, const SpriteLibrary& sprites) {
    SceneObject& row = CreateUIObject(hud, "boostindicators");
    // Three indicators of 110 with two gaps of 16 need 362 units, and the row is 370 wide.
    Place(row, {0, 1}, {3 * IndicatorSize + 40, IndicatorSize}, {28, -150}, {0, 1});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.controlChildSize = false;
    layout.childAlignment = 0;
    for (MainBoosterType type : AllMainBoosterTypes) {
        // A ring that empties as the effect runs out, around the booster's picture.
        SceneObject& indicator = CreateUIObject(row, std::string(MainBoosterTypeName(type)));
        Place(indicator, {0, 0}, {IndicatorSize, IndicatorSize});
        // A corner radius of half the size, 55 of 110, turns the square into a disc. The picture
        // on top is inset by 12, which leaves a ring 12 units wide at the sides.
        Image& ring = AddPanel(indicator, Style::Pumpkin, IndicatorSize / 2);
        ring.fillMethod = FillMethod::Radial360;
        ring.raycastTarget = false;
        Image& picture = CreateImage(indicator, "Icon", sprites.GetSprite(SpritePath(type)));
        Stretch(picture.Object(), {12, 12, 12, 12});
        picture.raycastTarget = false;
        indicator.SetActive(false);
        // Filled in the order of AllMainBoosterTypes, as boosterUIComponentsArray is, so the same
        // index means the same booster in both.
        controller.boostindicators.push_back(&ring);
    }
}

}  // namespace

BoosterUIController& BuildBoosterPanel(const Hud::HudParts& hud, const SpriteLibrary& sprites) {
    BoosterDescriptionUIController& description = BuildDescription(hud.panels);

    SceneObject& panel = CreateUIObject(hud.canvas, "BoosterPanel");
    Place(panel, {0.5f, 0}, DrawerSize, {0, 0}, {0.5f, 0});
    // Behind the bottom bar, so the drawer comes out from under its buttons.
    panel.SetSiblingIndex(hud.bottomBar.SiblingIndex());
    // Has to follow Place, which sets a position of its own; the drawer then starts in its closed
    // place.
    panel.GetTransform().localPosition = BoosterUIController::ClosedPosition;
    // Both components sit on the panel and not on the drawer inside it, which is switched off
    // below. The notifier has to hear of ready boosters while the drawer is closed.
    auto& controller = panel.AddComponent<BoosterUIController>();
    auto& notifier = panel.AddComponent<BoosterNotifierController>();

    SceneObject& drawer = Widgets::Card(panel, "boostersContainerGO", DrawerSize);
    Stretch(drawer);
    controller.boostersContainerGO = &drawer;
    BuildHeader(drawer, controller, sprites);
    float top = FirstRowTop;
    for (MainBoosterType type : AllMainBoosterTypes) {
        // Vaccine is the one type whose row is built as not used by hand.
        const bool usedByHand = type != MainBoosterType::Vaccine;
        controller.boosterUIComponentsArray.push_back(
            &BuildBoosterRow(drawer, type, usedByHand, top, controller, description, sprites));
        top += RowStep;
    }
    drawer.SetActive(false);

    // Index 0 is the open picture and index 1 the close picture. The button is created with index
    // 0 because the drawer starts closed.
    controller.openCloseSprites = {sprites.GetSprite("Images/UI/Boosters/Open"), sprites.GetSprite("Images/UI/Boosters/Close")};
    Button& button = Widgets::RoundIconButton(hud.bottomBar, "openCloseBoosterPanelButton", controller.openCloseSprites[0],
                                              Style::Pumpkin, Hud::Layout::BottomButtonSize);
    Hud::Layout::PlaceInBottomBar(button.Object(), Hud::Layout::BottomSlot::Boosters);
    controller.openCloseBoosterPanelButton = &button;
    // Find's result is used unchecked, so the round button must keep an "Icon" under its "Face".
    controller.openCloseImage = button.Object().Find("Face/Icon")->GetComponent<Image>();
    // The badge hangs on the bar's button, so it can be seen while the drawer is hidden.
    notifier.imgNofity = &Widgets::Badge(button.Object(), "imgNofity");

    BuildIndicators(hud.canvas, controller, sprites);
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
