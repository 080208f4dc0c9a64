/*
 * Builds a gallery card with a vertical list, one row for each sprite in the generator folder, and
 * a line below that prints the scroll position. The rows hang from a content panel whose height
 * comes from its layout group, and the scroll component moves that panel. Names and icons come
 * from the sprites, while the prices are made up on the spot to show the currency format at
 * growing sizes.
 */
#include <cstdio>
#include <string>

#include "core/Extensions.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

GallerySection ScrollListSection() {
    return {"ScrollList", "Vertical scroll list", [](SceneObject& body, GalleryContext& context) {
                SceneObject& view = CreateUIObject(body, "ScrollView");
                Stretch(view, {0, 0, 0, 44});
                AddPanel(view, Color::Rgb(240, 228, 200), 20);
                ScrollRect& scroll = view.AddComponent<ScrollRect>();

                SceneObject& content = CreateUIObject(view, "Content");
                RectTransform& contentRect = RectOf(content);
                // Anchored along the view's top edge with the pivot at the top, the panel keeps
                // the view's width and grows downwards as rows are added. A centred pivot would
                // push the first rows up out of view.
                contentRect.anchorMin = {0, 1};
                contentRect.anchorMax = {1, 1};
                contentRect.pivot = {0.5f, 1};
                contentRect.sizeDelta = {0, 0};
                auto& layout = content.AddComponent<VerticalLayoutGroup>();
                layout.padding = {10, 26, 10, 10};
                layout.spacing = 8;
                // The panel starts with no height of its own, so the layout has to size it to the
                // rows.
                layout.fitContent = true;
                scroll.content = &contentRect;

                const auto animals = context.app.Sprites().GetSpritesInFolder("Images/UI/Generators/1x/");
                double price = 10;
                // An empty folder gives no rows and leaves the rest of the card working.
                for (const SpritePtr& sprite : animals) {
                    SceneObject& row = CreateUIObject(content, "Row" + sprite->name);
                    RectOf(row).sizeDelta = {0, 76};
                    AddPanel(row, Style::Cream, 16);
                    Image& icon = CreateImage(row, "Icon", sprite);
                    // The icon spans 8 to 72 from the left edge, so the name can start at 84.
                    Place(icon.Object(), {0, 0.5f}, {64, 64}, {8, 0}, {0, 0.5f});
                    Text& name = CreateText(row, "txtName", sprite->name, 32, Style::Ink);
                    name.style.horizontal = HorizontalAlign::Left;
                    Place(name.Object(), {0, 0.5f}, {220, 60}, {84, 0}, {0, 0.5f});
                    Text& cost = CreateText(row, "txtCost", Helpers::Extensions::FormatCurrency(price), 30, Style::DarkWood);
                    cost.style.horizontal = HorizontalAlign::Right;
                    Place(cost.Object(), {1, 0.5f}, {130, 60}, {-12, 0}, {1, 0.5f});
                    Image& heart = CreateImage(row, "Heart", context.Sprite("Images/UI/Common/Heart"));
                    // Measured from the right edge, the price takes 12 to 142, and the heart
                    // begins at 146, just clear of it.
                    Place(heart.Object(), {1, 0.5f}, {40, 40}, {-146, 0}, {1, 0.5f});
                    // The prices run 10, 31, 96.1 and so on, so a long list soon reaches the
                    // shortened forms of large amounts.
                    price *= 3.1;
                }

                Text& value = CreateText(body, "ScrollValue", "scrollbar 1.00", 28, Style::Ink);
                value.style.bold = false;
                Place(value.Object(), {0.5f, 0}, {400, 40}, {0, 0}, {0.5f, 0});
                // The handler holds a reference to the text, which has to live as long as the
                // scroll component can raise the event.
                scroll.ValueChanged.Subscribe([&value](float v) {
                    char buffer[32];
                    std::snprintf(buffer, sizeof buffer, "scrollbar %.2f", static_cast<double>(v));
                    value.text = buffer;
                });
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
