/*
 * Builds the card for text styles and buttons: an outlined title, a wrapped paragraph, and a row
 * of three buttons above a click counter. Two of the buttons feed the same counter, one of them
 * for a single click only, and the third is switched off. The counter text is made before the
 * buttons because their listeners hold a reference to it.
 */
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

GallerySection ButtonsSection() {
    return {"Buttons", "Buttons & text", [](SceneObject& body, GalleryContext&) {
                Text& outlined = CreateText(body, "OutlinedText", "Outlined title", 56);
                outlined.style.outlineWidth = 5;
                outlined.style.outlineColor = Style::DarkWood;
                Place(outlined.Object(), {0.5f, 1}, {480, 70}, {0, 0}, {0.5f, 1});

                Text& wrapped = CreateText(body, "WrappedText",
                                           "Wrapped text stays inside its box and keeps to the centre.",
                                           Style::BodyTextSize, Style::Ink);
                wrapped.style.bold = false;
                Place(wrapped.Object(), {0.5f, 1}, {470, 90}, {0, -74}, {0.5f, 1});

                SceneObject& row = CreateUIObject(body, "Row");
                Place(row, {0.5f, 0}, {480, 96}, {0, 64}, {0.5f, 0});
                // Three buttons of 150 and two gaps of 14 take 478 of the row's 480 units, so a
                // wider button or a fourth one needs new sizes.
                auto& layout = row.AddComponent<HorizontalLayoutGroup>();
                layout.spacing = 14;
                layout.controlChildSize = true;

                Text& clicks = CreateText(body, "ClickCount", "Clicks: 0", Style::BodyTextSize, Style::Ink);
                Place(clicks.Object(), {0.5f, 0}, {470, 50}, {0, 6}, {0.5f, 0});
                // Both listeners share this number, so a click on either button carries on from
                // the other's total.
                auto count = std::make_shared<int>(0);

                Button& plant = CreateButton(row, "btnPlant", "Plant", Style::Leaf, 34);
                RectOf(plant.Object()).sizeDelta = {150, 96};
                plant.onClick.AddListener([&clicks, count] { clicks.text = "Clicks: " + std::to_string(++*count); });

                // A listener that leaves after its first click.
                Button& once = CreateButton(row, "levelUpButton", "Once", Style::Pumpkin, 34);
                RectOf(once.Object()).sizeDelta = {150, 96};
                // The id is known only after AddListener returns, yet the listener needs it to
                // remove itself. Sharing the storage lets the listener see the value written
                // afterwards; a plain copy would still hold 0.
                auto id = std::make_shared<ClickEvent::ListenerId>(0);
                *id = once.onClick.AddListener([&once, &clicks, id, count] {
                    clicks.text = "Clicks: " + std::to_string(++*count) + " (once done)";
                    // Removal is the last step, so nothing captured is used after the listener has
                    // left the event.
                    once.onClick.RemoveListener(*id);
                });

                Button& locked = CreateButton(row, "btnLocked", "Locked", Style::Berry, 34);
                RectOf(locked.Object()).sizeDelta = {150, 96};
                locked.SetInteractable(false);
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
