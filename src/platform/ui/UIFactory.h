#pragma once

// UIFactory: short hands for building UI in code, the way every screen of the game is
// put together.
//
//   SceneObject& canvas = CreateCanvas(scene, "HUD", /*sortingOrder*/ 10);
//   SceneObject& panel = CreateUIObject(canvas, "Panel");        // with a RectTransform
//   Place(panel, {0.5f, 1}, {1000, 200}, {0, -40});              // anchor, size, position
//   Stretch(panel, {20, 20, 20, 20});                            // fill the parent, with margins
//   Image& bg = AddPanel(panel, colour, /*radius*/ 32);
//   Text& label = CreateText(panel, "Title", "Tallgrass", 64);
//   Button& button = CreateButton(panel, "btnPlant", "Plant", colour);
//   Image& icon = CreateImage(panel, "Icon", sprite);

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutGroup.h"

namespace Tallgrass::Engine {

class Button;
class Image;
class RectTransform;
class Scene;
class SceneObject;
class Text;

SceneObject& CreateCanvas(Scene& scene, const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr);
// A child with a RectTransform (centred, 100 x 100).
SceneObject& CreateUIObject(SceneObject& parent, const std::string& name);
RectTransform& RectOf(SceneObject& object);
// Anchored at one point; the pivot is the anchor unless given.
RectTransform& Place(SceneObject& object, Vector2 anchor, Vector2 size, Vector2 position = {},
                     Vector2 pivot = {-1, -1});
// Fills the parent, keeping `margins` (left, right, top, bottom) free.
RectTransform& Stretch(SceneObject& object, Padding margins = {});
Image& AddPanel(SceneObject& object, const Color& color, float cornerRadius = 0);
Image& CreateImage(SceneObject& parent, const std::string& name, SpritePtr sprite);
Text& CreateText(SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                 const Color& color = Color::White());
// A rounded button with a centred label (child "Label").
Button& CreateButton(SceneObject& parent, const std::string& name, const std::string& label, const Color& color,
                     float fontSize = 44);

}  // namespace Tallgrass::Engine
