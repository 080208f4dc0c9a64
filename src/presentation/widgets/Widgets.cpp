/*
 * Builds the shared cards, buttons, badges and texts out of plain UI objects. The two filled
 * button builders layer a coloured face over a dark edge and hand both to a PressedLook, which
 * polls the button in LateUpdate and moves or recolours the layers. Builders return the root
 * object or a component of it, so a caller can reposition or adjust the widget afterwards.
 */
#include "presentation/widgets/Widgets.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/widgets/SpriteLookup.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Widgets {

using namespace Engine;

namespace {

// The edge a button's face sits on, and how much darker it is.
constexpr float EdgeDepth = 10;

// Alpha is kept and only the colour channels shrink: Style::Leaf (108, 192, 74) at 0.72 comes out
// near (78, 138, 53).
Color Darker(const Color& color, float factor = 0.72f) {
    return Color{color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

SceneObject& Card(SceneObject& parent, const std::string& name, Vector2 size) {
    SceneObject& card = CreateUIObject(parent, name);
    Place(card, {0.5f, 0.5f}, size);
    SceneObject& shadow = CreateUIObject(card, "Shadow");
    // The insets run left, right, top, bottom, and a negative one reaches past the card. For an
    // 860 by 1000 card the shadow is 872 wide and 1008 tall, ending 22 below the bottom. It is
    // created before the face so that it lies beneath.
    Stretch(shadow, {-6, -6, 14, -22});
    Image& shade = AddPanel(shadow, Color::Rgb(40, 28, 16).WithAlpha(0.28f), Style::CardRadius + 6);
    // The shadow sticks out past the card, so it must not catch taps meant for what lies around
    // it.
    shade.raycastTarget = false;
    SceneObject& face = CreateUIObject(card, "Background");
    Stretch(face);
    Image& background = AddPanel(face, Style::Cream, Style::CardRadius);
    background.borderWidth = 7;
    background.borderColor = Style::DarkWood;
    return card;
}

Button& GameButton(SceneObject& parent, const std::string& name, const std::string& label, const Color& color,
                   Vector2 size, float fontSize) {
    SceneObject& object = CreateUIObject(parent, name);
    Place(object, {0.5f, 0.5f}, size);
    SceneObject& edge = CreateUIObject(object, "Edge");
    Stretch(edge, {0, 0, EdgeDepth, 0});
    Image& edgeImage = AddPanel(edge, Darker(color), 30);
    edgeImage.raycastTarget = false;
    SceneObject& face = CreateUIObject(object, "Face");
    // Face and edge are equally tall, offset by EdgeDepth. On a 130 high button the face covers 10
    // to 130 and the edge 0 to 120, so a drop of 10 lays the face exactly over the edge.
    Stretch(face, {0, 0, 0, EdgeDepth});
    Image& faceImage = AddPanel(face, color, 30);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &faceImage;
    // The whole button takes the tap, edge included.
    Image& hit = object.AddComponent<Image>();
    hit.color = Color::Clear();
    // The label is a child of the face, so it goes down with it on a press.
    Text& text = CreateText(face, "Label", label, fontSize);
    text.style.outlineWidth = 4;
    text.style.outlineColor = Darker(color, 0.5f);
    Stretch(text.Object(), {10, 10, 4, 4});
    auto& look = object.AddComponent<PressedLook>();
    look.button = &button;
    look.face = &face;
    look.faceImage = &faceImage;
    look.edgeImage = &edgeImage;
    look.color = color;
    look.depth = EdgeDepth;
    // The look shows the disabled state itself, in the palette's grey.
    button.disabledColor = Color::White();
    return button;
}

Button& RoundIconButton(SceneObject& parent, const std::string& name, SpritePtr icon, const Color& color, float diameter) {
    return MakeRoundIconButton(CreateUIObject(parent, name), std::move(icon), color, diameter);
}

// Adds children and components without looking for earlier ones, so run it once per object. It
// also moves the object to its parent's centre; place it elsewhere after the call.
Button& MakeRoundIconButton(SceneObject& object, SpritePtr icon, const Color& color, float diameter) {
    Place(object, {0.5f, 0.5f}, {diameter, diameter});
    SceneObject& edge = CreateUIObject(object, "Edge");
    Stretch(edge, {0, 0, EdgeDepth, 0});
    Image& edgeImage = AddPanel(edge, Darker(color), diameter / 2);
    edgeImage.raycastTarget = false;
    SceneObject& face = CreateUIObject(object, "Face");
    Stretch(face, {0, 0, 0, EdgeDepth});
    Image& faceImage = AddPanel(face, color, diameter / 2);
    faceImage.borderWidth = 5;
    faceImage.borderColor = Style::Cream;
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &faceImage;
    Image& hit = object.AddComponent<Image>();
    hit.color = Color::Clear();
    Image& image = CreateImage(face, "Icon", std::move(icon));
    // A fifth of the diameter stays free on each side. At 150 that is 30, which leaves the icon 90
    // by 80, because the face is only 140 tall.
    Stretch(image.Object(), {diameter * 0.2f, diameter * 0.2f, diameter * 0.2f, diameter * 0.2f});
    image.raycastTarget = false;
    auto& look = object.AddComponent<PressedLook>();
    look.button = &button;
    look.face = &face;
    look.faceImage = &faceImage;
    look.edgeImage = &edgeImage;
    look.color = color;
    look.depth = EdgeDepth;
    // White as in GameButton, since PressedLook paints the grey.
    button.disabledColor = Color::White();
    return button;
}

SceneObject& Badge(SceneObject& parent, const std::string& name) {
    SceneObject& badge = CreateUIObject(parent, name);
    // The dot's centre sits 8 inside the parent's corner on both axes, so with a radius of 25 it
    // sticks out by 17.
    Place(badge, {1, 1}, {50, 50}, {-8, -8}, {0.5f, 0.5f});
    Image& dot = AddPanel(badge, Style::Berry, 25);
    dot.borderWidth = 5;
    dot.borderColor = Style::Cream;
    dot.raycastTarget = false;
    badge.SetActive(false);
    return badge;
}

Button& CloseButton(SceneObject& card) {
    SceneObject& object = CreateUIObject(card, "btnClose");
    // Anchor and pivot are both the top right corner, so the button overhangs the card by 14 each
    // way. It gets no PressedLook.
    Place(object, {1, 1}, {100, 100}, {14, 14}, {1, 1});
    Image& background = AddPanel(object, Style::Berry, 50);
    background.borderWidth = 6;
    background.borderColor = Style::Cream;
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &background;
    Text& cross = CreateText(object, "Label", "X", 50);
    cross.style.outlineWidth = 4;
    cross.style.outlineColor = Darker(Style::Berry, 0.5f);
    Stretch(cross.Object());
    return button;
}

Text& InkText(SceneObject& parent, const std::string& name, const std::string& text, float size) {
    return CreateText(parent, name, text, size, Style::Ink);
}

Text& OutlinedText(SceneObject& parent, const std::string& name, const std::string& text, float size) {
    Text& label = CreateText(parent, name, text, size, Style::Cream);
    label.style.outlineWidth = 5;
    label.style.outlineColor = Style::DarkWood;
    return label;
}

// Compares the button's state with what was last shown and touches the layers only on a change, so
// a new value in color appears at the next switch between enabled and disabled. Without the two
// images the face still moves.
void PressedLook::LateUpdate(float /*deltaTime*/) {
    if (!button || !face) return;
    const bool disabled = !button->IsInteractable();
    if (disabled != shownDisabled && faceImage && edgeImage) {
        shownDisabled = disabled;
        faceImage->color = disabled ? Style::Disabled : color;
        edgeImage->color = Darker(disabled ? Style::Disabled : color);
    }
    // A button disabled while held counts as released, so its face comes back up.
    const bool pressed = button->IsPressed() && !disabled;
    if (pressed == shownPressed) return;
    shownPressed = pressed;
    face->GetTransform().localPosition.y = pressed ? -depth : 0;
}

}  // namespace Tallgrass::Presentation::Widgets
