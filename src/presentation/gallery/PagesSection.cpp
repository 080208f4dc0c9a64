/*
 * Builds a gallery card where five named pages sit side by side in a paged scroller, with dots, a
 * page label and two step buttons under it. The buttons only ask the scroller for a page number.
 * Dots and label follow the scroller's PageChanged event instead, so they are updated in one place
 * however the page was changed. Until the first event they show the first page, as built.
 */
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

GallerySection PagesSection() {
    return {"Pages", "Paged scroller", [](SceneObject& body, GalleryContext& context) {
                SceneObject& view = CreateUIObject(body, "scrollSnap");
                // The inset of 64 leaves a strip for the controls, whose buttons reach up to 4 +
                // 56 = 60.
                Stretch(view, {0, 0, 0, 64});
                AddPanel(view, Style::Sky, 20);
                PageScrollView& pages = view.AddComponent<PageScrollView>();
                SceneObject& content = CreateUIObject(view, "ContentPanel");
                pages.content = &RectOf(content);

                const char* areas[] = {"Home", "Barnyard", "Pond", "Forest", "Savanna"};
                // The area name serves three times: "Pond" gives the object PagePond, the last
                // part of the sprite path and the caption.
                for (const char* area : areas) {
                    SceneObject& page = CreateUIObject(content, std::string("Page") + area);
                    Image& banner = CreateImage(page, "banner", context.Sprite(std::string("Images/UI/Upgrade_Panel/1x/Headers/") + area));
                    Place(banner.Object(), {0.5f, 0.5f}, {150, 150}, {0, 24});
                    Text& name = CreateText(page, "txtName", area, 40);
                    name.style.outlineWidth = 4;
                    name.style.outlineColor = Style::DarkWood;
                    Place(name.Object(), {0.5f, 0}, {400, 56}, {0, 10}, {0.5f, 0});
                }

                SceneObject& dots = CreateUIObject(body, "Dots");
                // The width fits the dots exactly: 5 x 18 plus 4 gaps of 10 is 130. Another page
                // needs a wider row, one more dot and a new total in both label texts.
                Place(dots, {0.5f, 0}, {130, 18}, {-70, 22}, {0.5f, 0});
                auto& row = dots.AddComponent<HorizontalLayoutGroup>();
                row.spacing = 10;
                row.controlChildSize = false;
                // Shared ownership keeps the list alive for the PageChanged handler, which runs
                // long after this builder has returned.
                auto marks = std::make_shared<std::vector<Image*>>();
                for (int i = 0; i < 5; ++i) {
                    SceneObject& dot = CreateUIObject(dots, "Dot" + std::to_string(i));
                    RectOf(dot).sizeDelta = {18, 18};
                    marks->push_back(&AddPanel(dot, i == 0 ? Style::DarkWood : Style::Wood.WithAlpha(0.4f), 9));
                }
                Text& label = CreateText(body, "PageLabel", "Page 1 / 5", 28, Style::Ink);
                label.style.bold = false;
                Place(label.Object(), {1, 0}, {140, 40}, {-84, 10}, {1, 0});

                Button& previous = CreateButton(body, "btnPrevious", "<", Style::Wood, 40);
                Place(previous.Object(), {0, 0}, {70, 56}, {0, 4}, {0, 0});
                // No bounds are checked here: on the first page this asks for page -1, and the
                // range is left to GoToPage.
                previous.onClick.AddListener([&pages] { pages.GoToPage(pages.CurrentPage() - 1); });
                Button& next = CreateButton(body, "btnNext", ">", Style::Wood, 40);
                Place(next.Object(), {1, 0}, {70, 56}, {0, 4}, {1, 0});
                next.onClick.AddListener([&pages] { pages.GoToPage(pages.CurrentPage() + 1); });

                // Pages count from zero, so page 2 reads "Page 3 / 5" and darkens the third dot
                // while the other four fade.
                pages.PageChanged.Subscribe([&label, marks](int page) {
                    label.text = "Page " + std::to_string(page + 1) + " / 5";
                    for (std::size_t i = 0; i < marks->size(); ++i)
                        (*marks)[i]->color = static_cast<int>(i) == page ? Style::DarkWood : Style::Wood.WithAlpha(0.4f);
                });
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
