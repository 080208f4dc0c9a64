/*
 * Builds the upgrade panel's scene objects in code and hands their pointers to the components that
 * drive them. BuildUpgradePanel lays the card out from top to bottom: title, header, pages of
 * rows, then the page dots. Pages and rows follow the order of the plan, and UpgradeUIController
 * later pairs them with the game's environments and generators by that index alone. The whole
 * build has to be finished before the controller's Start runs, because Start reads the fields
 * filled here.
 */
#include "presentation/panels/upgrade/UpgradePanel.h"

#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/farm/FarmPlan.h"
#include "presentation/hud/HudBuilder.h"
#include "presentation/panels/upgrade/HeaderComponent.h"
#include "presentation/panels/upgrade/PageCulling.h"
#include "presentation/panels/upgrade/PageDots.h"
#include "presentation/panels/upgrade/UpgradeRow.h"
#include "presentation/panels/upgrade/UpgradeUIController.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Panels {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

constexpr Vector2 CardSize{1000, 1660};
// From the card's top: the title, the banner, the dots, then the pages.
constexpr float HeaderTop = 130;
// The header ends at 130 + 200 = 330, 20 above the dots; the dots are 24 high and end at 374, 16
// above the pages.
constexpr float HeaderHeight = 200;
constexpr float DotsTop = 350;
constexpr float PagesTop = 390;
constexpr float RowSpacing = 14;

HeaderComponent& BuildHeader(SceneObject& card) {
    SceneObject& object = CreateUIObject(card, "headerComponent");
    // Anchor and pivot are both the top centre, so the offset measures down to the header's top
    // edge. The width is 1000 - 80 = 920, which leaves 40 on each side.
    Place(object, {0.5f, 1}, {CardSize.x - 80, HeaderHeight}, {0, -HeaderTop}, {0.5f, 1});
    auto& header = object.AddComponent<HeaderComponent>();
    Image& backdrop = AddPanel(object, Style::Straw, 30);
    backdrop.borderWidth = 6;
    backdrop.borderColor = Style::DarkWood;
    backdrop.raycastTarget = false;
    Image& banner = CreateImage(object, "banner", nullptr);
    Place(banner.Object(), {0, 0.5f}, {176, 176}, {14, 0}, {0, 0.5f});
    banner.raycastTarget = false;
    Text& name = Widgets::OutlinedText(object, "txtEnvironmentName", "", 76);
    name.style.outlineWidth = 7;
    // The left inset of 200 keeps the name clear of the banner, which ends at 14 + 176 = 190.
    Stretch(name.Object(), {200, 30, 10, 10});
    header.banner = &banner;
    header.backdrop = &backdrop;
    header.txtEnvironmentName = &name;
    return header;
}

void BuildDots(SceneObject& card, PageScrollView& pages, std::size_t count) {
    constexpr float Dot = 24, Gap = 16;
    SceneObject& object = CreateUIObject(card, "PageDots");
    // Three dots need 3 * 24 + 2 * 16 = 104. The test on count matters because count is unsigned:
    // with no areas, count - 1 would wrap to a huge number.
    const float width = static_cast<float>(count) * Dot + static_cast<float>(count ? count - 1 : 0) * Gap;
    Place(object, {0.5f, 1}, {width, Dot}, {0, -DotsTop}, {0.5f, 1});
    auto& row = object.AddComponent<HorizontalLayoutGroup>();
    row.spacing = Gap;
    row.controlChildSize = false;
    auto& dots = object.AddComponent<PageDots>();
    dots.pages = &pages;
    for (std::size_t i = 0; i < count; ++i) {
        SceneObject& dot = CreateUIObject(object, "Dot" + std::to_string(i));
        RectOf(dot).sizeDelta = {Dot, Dot};
        // A radius of half the side turns the square into a circle.
        Image& image = AddPanel(dot, Style::Wood.WithAlpha(0.4f), Dot / 2);
        image.raycastTarget = false;
        dots.dots.push_back(&image);
    }
}

}  // namespace

UpgradeUIController& BuildUpgradePanel(const Hud::HudParts& hud, const Farm::FarmPlan& plan, const SpriteLibrary& sprites) {
    SceneObject& panel = CreateUIObject(hud.panels, "UpgradePanel");
    Stretch(panel);
    auto& controller = panel.AddComponent<UpgradeUIController>();

    SceneObject& card = Widgets::Card(panel, "canvas", CardSize);
    card.AddComponent<CanvasGroup>();
    controller.canvas = &card;
    controller.container = &card;

    Text& title = Widgets::InkText(card, "upgradePanelTitleText", "", 58);
    Place(title.Object(), {0.5f, 1}, {760, 90}, {0, -28}, {0.5f, 1});
    controller.upgradePanelTitleText = &title;
    controller.headerComponent = &BuildHeader(card);

    SceneObject& view = CreateUIObject(card, "scrollSnap");
    Stretch(view, {30, 30, PagesTop, 36});
    // A swipe may start anywhere on the pages, between rows too.
    AddPanel(view, Color::Clear());
    auto& pages = view.AddComponent<PageScrollView>();
    SceneObject& content = CreateUIObject(view, "ContentPanel");
    pages.content = &RectOf(content);
    controller.scrollSnap = &pages;
    controller.ContentPanel = &content;
    auto& culling = view.AddComponent<PageCulling>();
    culling.pages = &pages;
    // The plan's areas and animals must stand in the same order as the game's environments and
    // generators, or rows are bound to the wrong animal.
    for (const Farm::FarmPlan::Area& area : plan.areas) {
        SceneObject& page = CreateUIObject(content, area.name);
        culling.groups.push_back(&page.AddComponent<CanvasGroup>());
        auto& column = page.AddComponent<VerticalLayoutGroup>();
        column.padding = {0, 0, 6, 0};
        // Five rows with their gaps and the padding take 6 + 5 * 230 + 4 * 14 = 1212 units, within
        // the 1660 - 390 - 36 = 1234 of the view; a sixth would not fit.
        column.spacing = RowSpacing;
        for (const std::string& animal : area.animals) BuildUpgradeRow(page, animal, sprites);
    }
    BuildDots(card, pages, plan.areas.size());

    Widgets::CloseButton(card).onClick.AddListener([&controller] { controller.ClosePanel(); });
    // Only the card is hidden. The controller sits on the panel object above it, which stays
    // active, so it can start and follow the model while the panel is closed.
    card.SetActive(false);

    // This button lies outside the panel and its listener holds a reference to the controller, so
    // the panel has to live as long as the button can be clicked.
    if (SceneObject* open = hud.bottomBar.Find("btnUpgradePanel")) {
        open->SetActive(true);
        if (auto* button = open->GetComponent<Button>()) button->onClick.AddListener([&controller] { controller.OpenPanel(); });
    }
    return controller;
}

}  // namespace Tallgrass::Presentation::Panels
