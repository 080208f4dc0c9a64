/*
 * Builds the bonus panel as a tree of UI objects and hands the parts that change at run time to a
 * BonusUIController through its public pointers. Title, info and amount are created empty, because
 * the controller writes them for each offer, while the button labels are localized here. The card
 * is measured from both ends: the texts and the gift hang from the top edge, the two buttons stand
 * on the bottom edge.
 */
#include "presentation/panels/bonus/BonusPanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/panels/bonus/BonusUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

BonusUIController& BuildBonusPanel(SceneObject& panels, SceneObject& hud, const SpriteLibrary& sprites) {
    SceneObject& panel = CreateUIObject(panels, "BonusPanel");
    Stretch(panel);
    // The controller sits on the panel, which stays active, and not on the container that is
    // switched off at the end. Hiding the card therefore leaves the controller's own object on.
    auto& controller = panel.AddComponent<BonusUIController>();

    SceneObject& container = Widgets::Card(panel, "BonusPanelContainer", {860, 1000});
    container.AddComponent<CanvasGroup>();
    controller.BonusPanelContainer = &container;

    Text& title = Widgets::InkText(container, "bonusTitleText", "", 68);
    Place(title.Object(), {0.5f, 1}, {760, 100}, {0, -40}, {0.5f, 1});
    controller.bonusTitleText = &title;

    Image& gift = CreateImage(container, "Gift", sprites.GetSprite("Images/UI/Common/Gift"));
    Place(gift.Object(), {0.5f, 1}, {220, 220}, {0, -150}, {0.5f, 1});
    gift.raycastTarget = false;

    Text& info = Widgets::InkText(container, "bonusInfoText", "", 44);
    info.style.bold = false;
    Place(info.Object(), {0.5f, 1}, {720, 120}, {0, -370}, {0.5f, 1});
    controller.bonusInfoText = &info;

    // On the 1000-unit card this row covers 500 to 610 from the top. The upper button ends 370
    // above the bottom, which is 630 from the top, so 20 units stay free between them.
    SceneObject& amountRow = CreateUIObject(container, "Amount");
    Place(amountRow, {0.5f, 1}, {560, 110}, {0, -500}, {0.5f, 1});
    AddPanel(amountRow, Style::Straw.WithAlpha(0.5f), 60).raycastTarget = false;
    Image& heart = CreateImage(amountRow, "Heart", sprites.GetSprite("Images/UI/Common/Heart"));
    Place(heart.Object(), {0, 0.5f}, {90, 90}, {40, 0}, {0, 0.5f});
    Text& amount = Widgets::InkText(amountRow, "bonusAmountText", "", 72);
    // The heart covers 40 to 130 from the row's left edge, so the text starts at 130.
    Stretch(amount.Object(), {130, 20, 4, 4});
    controller.bonusAmountText = &amount;

    Button& triple = Widgets::GameButton(container, "collectMultipliedButton", "", Style::Pumpkin, {620, 150}, 50);
    Place(triple.Object(), {0.5f, 0}, {620, 150}, {0, 220}, {0.5f, 0});
    Widgets::Localize(triple.Object(), "collectTriple");
    // The label stays centred, clear of the video's picture at the left.
    Stretch(*triple.Object().Find("Face/Label"), {120, 120, 10, 10});
    // The picture spans 24 to 114 from the left, inside the label's inset of 120.
    Image& tv = CreateImage(*triple.Object().Find("Face"), "Video", sprites.GetSprite("Images/UI/SideBoosters/default_ads"));
    Place(tv.Object(), {0, 0.5f}, {90, 90}, {24, 0}, {0, 0.5f});
    tv.raycastTarget = false;
    // The controller listens to this component's onAdCompleted and not to the button's click, so a
    // tap alone pays nothing.
    auto& rewarded = triple.Object().AddComponent<Services::Ads::RewardedAdsButton>();
    rewarded.button = &triple;
    controller.collectMultipliedButton = &rewarded;

    Button& collect = Widgets::GameButton(container, "collectButton", "", Style::Leaf, {460, 130}, 46);
    Place(collect.Object(), {0.5f, 0}, {460, 130}, {0, 70}, {0.5f, 0});
    Widgets::Localize(collect.Object(), "collect");
    // A group of its own lets this button fade in separately from the card around it.
    collect.Object().AddComponent<CanvasGroup>();
    controller.collectButton = &collect;

    // Lives on the HUD, not in the card: the amount flies while the card is closing, and also for
    // payments made without opening the panel.
    Text& flying = Widgets::OutlinedText(hud, "bonusCollectedAmountText", "", 72);
    Place(flying.Object(), {0, 0.5f}, {420, 110}, {0, 0}, {0, 0.5f});
    flying.Object().SetActive(false);
    controller.bonusCollectedAmountText = &flying;

    container.SetActive(false);
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
