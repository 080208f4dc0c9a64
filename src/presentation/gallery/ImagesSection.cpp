/*
 * Builds the card for images: four animal icons, a level bar, a picture with a radial cool-down
 * and a panel faded as a group. The widgets are laid out once, and a GalleryTicker on the card's
 * body then drives the two fills and their labels from a single elapsed time. The texts given to
 * those labels at creation are only placeholders until its first tick. The icons and the faded
 * panel stay as built.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"
#include "presentation/gallery/GalleryTicker.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

GallerySection ImagesSection() {
    return {"Images", "Images & fills", [](SceneObject& body, GalleryContext& context) {
                const char* animals[] = {"Dog", "Cow", "Pig", "Sheep"};
                for (int i = 0; i < 4; ++i) {
                    Image& icon = CreateImage(body, std::string("img") + animals[i],
                                              context.Sprite(std::string("Images/UI/Generators/1x/") + animals[i]));
                    // A step of 116 with icons of 104 leaves 12 between them; they start at 8,
                    // 124, 240 and 356, and the last ends at 460.
                    Place(icon.Object(), {0, 1}, {104, 104}, {8.0f + 116.0f * static_cast<float>(i), -4}, {0, 1});
                }

                // A level bar that fills from the left.
                SceneObject& bar = CreateUIObject(body, "levelProgressBar");
                Place(bar, {0, 1}, {250, 44}, {8, -136}, {0, 1});
                AddPanel(bar, Style::DarkWood, 22);
                SceneObject& fillObject = CreateUIObject(bar, "Fill");
                // The inset of 5 leaves a fill 34 high, and its radius of 17 is half of that, just
                // as 22 is half of the bar's 44. Both ends stay fully round.
                Stretch(fillObject, {5, 5, 5, 5});
                Image& fill = AddPanel(fillObject, Style::Leaf, 17);
                fill.fillMethod = FillMethod::Horizontal;
                Text& barText = CreateText(bar, "Value", "Level 12", 28);
                barText.style.outlineWidth = 3;
                barText.style.outlineColor = Style::DarkWood;
                Stretch(barText.Object());

                // A cool-down sweeping over an emoji.
                Image& booster = CreateImage(body, "imgFood", context.Sprite("Images/UI/SideBoosters/Van"));
                Place(booster.Object(), {0, 1}, {110, 110}, {272, -122}, {0, 1});
                SceneObject& overlay = CreateUIObject(booster.Object(), "imgCoolDown");
                Stretch(overlay);
                // A radius of 55 on a square of 110 makes the overlay a circle.
                Image& coolDown = AddPanel(overlay, Color{0.3f, 0.3f, 0.3f, 0.6f}, 55);
                coolDown.fillMethod = FillMethod::Radial360;
                Text& countdown = CreateText(booster.Object(), "txtCoolDown", "0:10", 30);
                countdown.style.outlineWidth = 3;
                countdown.style.outlineColor = Style::Ink;
                Stretch(countdown.Object());

                // A canvas group fades a whole panel.
                SceneObject& faded = CreateUIObject(body, "FadedGroup");
                Place(faded, {1, 1}, {88, 118}, {-2, -118}, {1, 1});
                // The label "45%" below is fixed text, so it has to be changed along with this
                // value.
                faded.AddComponent<CanvasGroup>().alpha = 0.45f;
                AddPanel(faded, Style::Water, 20);
                Image& ghost = CreateImage(faded, "Icon", context.Sprite("Images/UI/Generators/1x/Swan"));
                Place(ghost.Object(), {0.5f, 1}, {66, 66}, {0, -8}, {0.5f, 1});
                Text& alphaText = CreateText(faded, "Alpha", "45%", 26, Style::Cream);
                Place(alphaText.Object(), {0.5f, 0}, {90, 36}, {0, 6}, {0.5f, 0});

                Text& caption = CreateText(body, "Caption", "Fills: bar, radial sweep; group alpha",
                                           28, Style::Ink);
                caption.style.bold = false;
                Place(caption.Object(), {0.5f, 0}, {480, 40}, {0, 2}, {0.5f, 0});

                // The closure keeps references to four widgets under this body and carries its own
                // clock, so the ticker must not outlive them.
                body.AddComponent<GalleryTicker>([&fill, &coolDown, &countdown, &barText, elapsed = 0.0f](float dt) mutable {
                    elapsed += dt;
                    const float cycle = 10;
                    // Counts down from 10 and wraps. The offset of 3.5 starts it at 6.5, which
                    // shows as "0:07" with the sweep at 0.65. The remainder stays below 10, so
                    // left is always above zero and the rounded-up label runs from 10 to 1.
                    const float left = cycle - std::fmod(elapsed + 3.5f, cycle);
                    coolDown.fillAmount = left / cycle;
                    char buffer[16];
                    std::snprintf(buffer, sizeof buffer, "0:%02d", static_cast<int>(std::ceil(left)));
                    countdown.text = buffer;
                    // The inner bracket maps the sine to 0 to 1, so the bar moves between 0.35 and
                    // 0.95. It starts near 0.819, and the label cuts that to 81%.
                    fill.fillAmount = 0.35f + 0.6f * (0.5f + 0.5f * std::sin(elapsed * 0.8f + 0.6f));
                    barText.text = "Level 12 · " + std::to_string(static_cast<int>(fill.fillAmount * 100)) + "%";
                });
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
