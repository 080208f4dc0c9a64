/*
 * Builds UI objects in code by creating a child with a RectTransform and putting components on it.
 * The image, text and button makers start from CreateUIObject, while Place and Stretch reach the
 * rectangle through RectOf, so they also accept an object that has none yet. The returned
 * reference lets the caller go on setting the new part up.
 */
#include "platform/ui/UIFactory.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tallgrass::Engine {

SceneObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder, SceneObject* parent) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

SceneObject& CreateUIObject(SceneObject& parent, const std::string& name) {
    SceneObject& object = parent.CreateChild(name);
    object.AddComponent<RectTransform>();
    return object;
}

// Adds a RectTransform only when none is found, so calling Place or Stretch again edits the same
// rectangle.
RectTransform& RectOf(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

RectTransform& Place(SceneObject& object, Vector2 anchor, Vector2 size, Vector2 position, Vector2 pivot) {
    RectTransform& rt = RectOf(object);
    rt.Place(anchor, size, position, pivot);
    return rt;
}

RectTransform& Stretch(SceneObject& object, Padding margins) {
    RectTransform& rt = RectOf(object);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 0.5f};
    // With the anchors on the parent's corners, sizeDelta is relative to the parent's size, so the
    // margins go in as a negative sum.
    rt.sizeDelta = {-(margins.left + margins.right), -(margins.top + margins.bottom)};
    // The pivot is central, so uneven margins move the centre by half their difference: left 30
    // and right 10 shift it 10 to the right.
    rt.anchoredPosition = {(margins.left - margins.right) / 2, (margins.bottom - margins.top) / 2};
    return rt;
}

Image& AddPanel(SceneObject& object, const Color& color, float cornerRadius) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& CreateImage(SceneObject& parent, const std::string& name, SpritePtr sprite) {
    SceneObject& object = CreateUIObject(parent, name);
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(sprite);
    return image;
}

Text& CreateText(SceneObject& parent, const std::string& name, const std::string& value, float fontSize,
                 const Color& color) {
    SceneObject& object = CreateUIObject(parent, name);
    Text& text = object.AddComponent<Text>(value, fontSize);
    text.style.color = color;
    return text;
}

Button& CreateButton(SceneObject& parent, const std::string& name, const std::string& label, const Color& color,
                     float fontSize) {
    SceneObject& object = CreateUIObject(parent, name);
    Image& background = AddPanel(object, color, 28);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &background;
    // Text turns its raycastTarget off when constructed, so a pointer over the label hits the
    // background image.
    Text& text = CreateText(object, "Label", label, fontSize);
    text.style.outlineWidth = 3;
    // Leaves the label 16 units narrower and 8 lower than the button, still centred.
    Stretch(text.Object(), {8, 8, 4, 4});
    return button;
}

}  // namespace Tallgrass::Engine
