/*
 * Assembles the gallery screen: the world, then a canvas with a header and a scrolling grid of
 * cards in two columns. BuildGallery takes the ordered section list, makes a framed card for each
 * entry and calls the entry's build function with the card's empty body. The world has to exist
 * before the cards, because the gesture section looks up the main camera while it is being built
 * and adds nothing without one.
 */
#include "presentation/gallery/Gallery.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/GalleryStyle.h"
#include "presentation/gallery/TweenSection.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

SpritePtr GalleryContext::Sprite(const std::string& path) const { return app.Sprites().GetSprite(path); }

std::vector<GallerySection> GallerySections() {
    // One line per section; the order is the order of the cards.
    return {
        ButtonsSection(),
        ImagesSection(),
        ScrollListSection(),
        PagesSection(),
        LayoutSection(),
        ShapesSection(),
        SoundsSection(),
        AdsSection(),
        TweenSection(),
        GestureSection(),
    };
}

namespace {

// Where the cards go: below the strip of world the camera shows at the top.
constexpr float HeaderHeight = 150;
// Header and strip take 150 + 430 = 580 units; three rows of 440 and the bottom margin of 20 bring
// the total to 1920.
constexpr float WorldBand = 430;
constexpr float Margin = 20;
// Three rows of cards fill the screen below the world strip.
constexpr float RowHeight = 440;

void BuildHeader(SceneObject& canvas, GalleryContext& context) {
    SceneObject& header = CreateUIObject(canvas, "Header");
    RectTransform& rt = Place(header, {0.5f, 1}, {1080 - 2 * Margin, HeaderHeight - Margin}, {0, -Margin});
    (void)rt;
    Image& bg = AddPanel(header, Style::Wood, Style::CardRadius);
    bg.borderWidth = 6;
    bg.borderColor = Style::DarkWood;
    Text& title = CreateText(header, "Title", "Tallgrass Gallery", 64);
    title.style.outlineWidth = 5;
    title.style.outlineColor = Style::DarkWood;
    // The right inset of 300 keeps the title clear of the heart, whose left edge is 230 + 36 = 266
    // units from the header's right side.
    Stretch(title.Object(), {40, 300, 0, 0});
    title.style.horizontal = HorizontalAlign::Left;

    Image& heart = CreateImage(header, "HeartIcon", context.Sprite("Images/UI/Common/Heart"));
    Place(heart.Object(), {1, 0.5f}, {72, 72}, {-230, 0}, {0.5f, 0.5f});
    Text& hearts = CreateText(header, "HeartCount", "1.25K", 44, Style::Cream);
    Place(hearts.Object(), {1, 0.5f}, {150, 80}, {-110, 0}, {0.5f, 0.5f});
    hearts.style.outlineWidth = 3;
    hearts.style.outlineColor = Style::DarkWood;
}

}  // namespace

void BuildGallery(Application& app) {
    Scene& scene = app.GetScene();
    scene.background = Style::Grass;
    GalleryContext context{app, scene};
    BuildGalleryWorld(context);

    SceneObject& canvas = CreateCanvas(scene, "GalleryCanvas", 0);
    BuildHeader(canvas, context);

    // The cards scroll when there are more than fit below the world strip.
    SceneObject& sections = CreateUIObject(canvas, "Sections");
    Stretch(sections, {Margin, Margin, HeaderHeight + WorldBand, Margin});
    auto& scroll = sections.AddComponent<ScrollRect>();
    scroll.scrollbarColor = Style::DarkWood.WithAlpha(0.5f);
    SceneObject& content = CreateUIObject(sections, "Content");
    RectTransform& contentRect = RectOf(content);
    // The scroll area works on this rectangle, so its height below has to cover all the rows and
    // not just the visible ones.
    scroll.content = &contentRect;

    const std::vector<GallerySection> all = GallerySections();
    // Rounds up so that an odd last card still gets a row: 9 and 10 sections both give 5 rows, a
    // content height of 2200.
    const int rows = static_cast<int>((all.size() + 1) / 2);
    // Anchor and pivot at the top edge make the content start at the top and grow downwards as
    // rows are added.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, RowHeight * static_cast<float>(rows)};
    const float gap = 18;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const GallerySection& section = all[i];
        const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2);
        SceneObject& card = CreateUIObject(content, section.name);
        RectTransform& rt = RectOf(card);
        // Column 0 spans 0 to 0.5 of the width and column 1 spans 0.5 to 1.
        rt.anchorMin = {column * 0.5f, 1};
        rt.anchorMax = {column * 0.5f + 0.5f, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {-gap, RowHeight - gap};
        // Half the gap goes above each card. Row 0 ends at -9 - 422 = -431 and row 1 starts at
        // -449, which leaves the full 18 between them.
        rt.anchoredPosition = {0, -RowHeight * static_cast<float>(row) - gap / 2};
        Image& bg = AddPanel(card, Style::Cream, Style::CardRadius);
        bg.borderWidth = 5;
        bg.borderColor = Style::Wood;
        Text& title = CreateText(card, "Title", section.title, Style::TitleSize, Style::Ink);
        Place(title.Object(), {0.5f, 1}, {0, 56}, {0, -10}, {0.5f, 1});
        // Widening the anchors after Place turns the width of 0 into the full width of the card.
        RectOf(title.Object()).anchorMin = {0, 1};
        RectOf(title.Object()).anchorMax = {1, 1};
        SceneObject& body = CreateUIObject(card, "Body");
        // The top inset of 70 clears the title, which ends 10 + 56 = 66 units down.
        Stretch(body, {18, 18, 70, 16});
        section.build(body, context);
    }
}

}  // namespace Tallgrass::Presentation::Gallery
