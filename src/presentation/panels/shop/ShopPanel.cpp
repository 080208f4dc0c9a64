/*
 * Builds the shop's object tree and wires it up. BuildShopPanel makes the canvas and the card,
 * attaches the controller, then gives it the scrolling list's sections with their card templates,
 * the confirmation panel and the two HUD buttons. No product cards are made here: the controller's
 * Start copies them from the templates, so everything it reads, above all productUICreationInfos,
 * has to be set before that runs. Open and close requests go from the buttons straight to the
 * controller.
 */
#include "presentation/panels/shop/ShopPanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/panels/shop/PurchaseApproveUIContainer.h"
#include "presentation/panels/shop/ShopCardTemplates.h"
#include "presentation/panels/shop/ShopUIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Over the HUD (10) and under the dim layer (20), which the confirmation takes.
constexpr int ShopOrder = 15;
// The card's width less the list's insets and the scrollbar's lane: 1010 - 30 - 20 - 20 = 940.
constexpr float ListWidth = 940;
constexpr float SectionSpacing = 36;
// Three small cards fill a row exactly: 3 * 300 + 2 * 20 = 940.
constexpr float CardSpacing = 20;
constexpr float ScrollbarLane = 20;

// A section of the list: its heading and the "Content" the cards go in, side by side
// (`row`) or one under the other.
SceneObject& Section(SceneObject& list, const std::string& kind, bool row) {
    SceneObject& section = CreateUIObject(list, kind);
    RectOf(section).sizeDelta = {ListWidth, 0};
    auto& layout = section.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.fitContent = true;
    Text& heading = Widgets::InkText(section, "Header", "", 50);
    heading.style.horizontal = HorizontalAlign::Left;
    RectOf(heading.Object()).sizeDelta = {ListWidth, 66};
    // The key is made from the kind, so "Gem" needs a text under "shopSectionGem" in the language
    // files.
    Widgets::Localize(heading.Object(), "shopSection" + kind);
    SceneObject& content = CreateUIObject(section, "Content");
    if (row) {
        RectOf(content).sizeDelta = {ListWidth, ShopCards::SmallCardSize.y};
        auto& cards = content.AddComponent<HorizontalLayoutGroup>();
        cards.spacing = CardSpacing;
        // The cards keep the size their template gives them.
        cards.controlChildSize = false;
    } else {
        // The height starts at 0 and follows from the cards through fitContent.
        RectOf(content).sizeDelta = {ListWidth, 0};
        auto& cards = content.AddComponent<VerticalLayoutGroup>();
        cards.spacing = CardSpacing;
        cards.fitContent = true;
    }
    return content;
}

ScrollRect& List(SceneObject& container) {
    SceneObject& viewport = CreateUIObject(container, "Scroll");
    // The top inset of 150 clears the title, which ends at 24 + 110 = 134.
    Stretch(viewport, {30, 20, 150, 34});
    auto& scroll = viewport.AddComponent<ScrollRect>();
    // The list's empty spaces take the drags, not only its cards.
    AddPanel(viewport, Color::Clear());
    SceneObject& list = CreateUIObject(viewport, "ScrollContent");
    RectTransform& rect = RectOf(list);
    // Anchored along the viewport's top edge with the pivot at the top, so the list grows downward
    // as its sections are laid out.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    // The scrollbar's lane stays free at the right.
    rect.sizeDelta = {-ScrollbarLane, 0};
    // The size shrinks evenly on both sides of the centred pivot; moving the list left by half the
    // lane, 10 units, puts the whole gap of 20 on the right.
    rect.anchoredPosition = {-ScrollbarLane / 2, 0};
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = SectionSpacing;
    layout.padding = {0, 0, 6, 24};
    layout.fitContent = true;
    scroll.content = &rect;
    return scroll;
}

PurchaseApproveUIContainer& BuildApprove(SceneObject& panels, const SpriteLibrary& sprites) {
    SceneObject& panel = Widgets::Card(panels, "approveUIContainer", {840, 620});
    auto& approve = panel.AddComponent<PurchaseApproveUIContainer>();
    approve.canvasGroup = &panel.AddComponent<CanvasGroup>();
    Image& gem = CreateImage(panel, "Gem", sprites.GetSprite("Images/UI/Common/Gem"));
    Place(gem.Object(), {0.5f, 1}, {130, 130}, {0, -40}, {0.5f, 1});
    gem.raycastTarget = false;
    Text& question = Widgets::InkText(panel, "questionText", "", 48);
    Place(question.Object(), {0.5f, 1}, {740, 210}, {0, -190}, {0.5f, 1});
    approve.questionText = &question;
    Button& use = Widgets::GameButton(panel, "useButton", "", Style::Leaf, {420, 140}, 54);
    Place(use.Object(), {0.5f, 0}, {420, 140}, {0, 60}, {0.5f, 0});
    Widgets::Localize(use.Object(), "use");
    approve.useButton = &use;
    Widgets::CloseButton(panel).onClick.AddListener([&approve] { approve.ClosePanel(); });
    // Hidden until CardAction calls Setup, which opens it.
    panel.SetActive(false);
    return approve;
}

}  // namespace

ShopUIController& BuildShopPanel(const Hud::HudParts& hud, const SpriteLibrary& sprites) {
    SceneObject& canvas = CreateCanvas(hud.panels.GetScene(), "ShopPanel", ShopOrder);
    // From under the button below the gems down to the screen's foot.
    SceneObject& container = Widgets::Card(canvas, "shopContainer", {1010, 1590});
    Place(container, {0.5f, 0}, {1010, 1590}, {0, 30}, {0.5f, 0});
    container.AddComponent<CanvasGroup>();
    auto& shop = container.AddComponent<ShopUIController>();

    Text& title = Widgets::InkText(container, "Title", "", 72);
    Place(title.Object(), {0.5f, 1}, {700, 110}, {0, -24}, {0.5f, 1});
    Widgets::Localize(title.Object(), "shopTitle");
    Widgets::CloseButton(container).onClick.AddListener([&shop] { shop.ClosePanel(); });

    ScrollRect& list = List(container);
    SceneObject& rows = list.content->Object();
    // Braced elements are evaluated from left to right, so the calls to Section also set the
    // sections' order on screen. Each name must equal the part of the product ids before the first
    // '-', by which the controller finds the template.
    shop.productUICreationInfos = {
        {"Multiplier", ShopCards::MultiplierCard(sprites), &Section(rows, "Multiplier", true)},
        {"TimeJump", ShopCards::TimeJumpCard(sprites), &Section(rows, "TimeJump", true)},
        {"Special", ShopCards::SpecialOfferCard(sprites), &Section(rows, "Special", false)},
        {"Gem", ShopCards::GemBundleCard(sprites), &Section(rows, "Gem", false)},
    };
    shop.approveUIContainer = &BuildApprove(hud.panels, sprites);

    const SpritePtr icon = sprites.GetSprite("Images/UI/Common/Shop");
    Button& bottom = Widgets::RoundIconButton(hud.bottomBar, "shopButtonGO", icon, Style::Water, Hud::Layout::BottomButtonSize);
    Hud::Layout::PlaceInBottomBar(bottom.Object(), Hud::Layout::BottomSlot::Shop);
    // The button lives in the HUD, outside the shop's own canvas, so the shop must stay alive as
    // long as the button can be pressed.
    bottom.onClick.AddListener([&shop] { shop.OpenPanel(); });
    // Kept by the controller, which hides both buttons until the player reaches the level for
    // them.
    shop.shopButtonGO = &bottom.Object();
    Button& top = Widgets::RoundIconButton(hud.topBar, "topShopButtonGo", icon, Style::Water, 100);
    Hud::Layout::PlaceUnderGems(top.Object(), {100, 100});
    top.onClick.AddListener([&shop] { shop.OpenPanel(); });
    shop.topShopButtonGo = &top.Object();
    return shop;
}

}  // namespace Tallgrass::Presentation::Panels
