/*
 * Builds the card for layout groups: a row of five icon chips above a column of three labelled
 * bars. The code gives the children sizes but no positions, which are left to the groups. The
 * chips' icons and the bars' labels stretch to follow their parents.
 */
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

GallerySection LayoutSection() {
    return {"Layout", "Layout groups", [](SceneObject& body, GalleryContext& context) {
                // A row of chips, spaced by a horizontal group.
                SceneObject& row = CreateUIObject(body, "ChipRow");
                Place(row, {0.5f, 1}, {480, 90}, {0, 0}, {0.5f, 1});
                auto& across = row.AddComponent<HorizontalLayoutGroup>();
                across.spacing = 12;
                // Five chips of 84 and four gaps of 12 make 468, which fits the row's 480.
                across.controlChildSize = true;
                const char* icons[] = {"Star", "Gem", "Flower", "Tree", "Sun"};
                for (const char* icon : icons) {
                    SceneObject& chip = CreateUIObject(row, std::string("Chip") + icon);
                    // Only the width is chosen here; the height of 0 relies on the group
                    // controlling its children's size.
                    RectOf(chip).sizeDelta = {84, 0};
                    AddPanel(chip, Style::Straw, 20);
                    Image& image = CreateImage(chip, "Icon", context.Sprite(std::string("Images/UI/Common/") + icon));
                    Stretch(image.Object(), {10, 10, 10, 10});
                }

                // A column of bars, stacked by a vertical group.
                SceneObject& column = CreateUIObject(body, "BarColumn");
                RectTransform& rt = RectOf(column);
                rt.anchorMin = {0, 0};
                rt.anchorMax = {1, 1};
                // With a centred pivot, 110 less height and a shift of 45 down leave 100 units
                // free at the top and 10 at the bottom, so the column starts 10 below the row of
                // 90.
                rt.sizeDelta = {-20, -110};
                rt.anchoredPosition = {0, -45};
                auto& down = column.AddComponent<VerticalLayoutGroup>();
                down.spacing = 10;
                const Color colours[] = {Style::Leaf, Style::Water, Style::Pumpkin};
                const char* labels[] = {"Food", "Petting", "Vaccine"};
                // Colours and labels are paired by index, so both arrays and this bound must grow
                // together. Three bars of 60 with two gaps of 10 need a height of 200.
                for (int i = 0; i < 3; ++i) {
                    SceneObject& bar = CreateUIObject(column, std::string("Bar") + labels[i]);
                    RectOf(bar).sizeDelta = {0, 60};
                    AddPanel(bar, colours[i], 18);
                    Text& text = CreateText(bar, "Label", labels[i], 32);
                    text.style.outlineWidth = 3;
                    text.style.outlineColor = Style::Ink;
                    Stretch(text.Object());
                }
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
