#pragma once

// The game's own widgets, built the same way on every screen: cream cards with a wood
// border and a soft shadow, filled buttons whose darker bottom edge the pressed look
// drops, pill counters, badge dots and the close button of a panel.
//
//   SceneObject& card = Card(canvas, "PlantPanel", {860, 1000});
//   Button& plant = GameButton(card, "btnPlant", "Plant", Style::Leaf, {360, 130});
//   SceneObject& badge = Badge(button.Object(), "imgNofity");

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Widgets {

// A cream card with a wood border and a shadow beneath, `size` canvas units, centred.
Engine::SceneObject& Card(Engine::SceneObject& parent, const std::string& name, Engine::Vector2 size);

// A filled button with its label ("Label") and a darker edge beneath its face ("Face").
Engine::Button& GameButton(Engine::SceneObject& parent, const std::string& name, const std::string& label,
                           const Engine::Color& color, Engine::Vector2 size, float fontSize = 46);

// A round button with an icon, for the bars along the screen's edges.
Engine::Button& RoundIconButton(Engine::SceneObject& parent, const std::string& name, Engine::SpritePtr icon,
                                const Engine::Color& color, float diameter = 150);
// The same look and behaviour on an object that exists (the root of a template's copy).
Engine::Button& MakeRoundIconButton(Engine::SceneObject& object, Engine::SpritePtr icon, const Engine::Color& color,
                                    float diameter = 150);

// The red dot that says something waits behind a button; hidden at first.
Engine::SceneObject& Badge(Engine::SceneObject& parent, const std::string& name);

// The close button at a card's top right corner.
Engine::Button& CloseButton(Engine::SceneObject& card);

// Text in the game's ink on cream, or in cream with the brown outline on art.
Engine::Text& InkText(Engine::SceneObject& parent, const std::string& name, const std::string& text, float size);
Engine::Text& OutlinedText(Engine::SceneObject& parent, const std::string& name, const std::string& text, float size);

// How a game button shows its state: its face goes down onto its edge while it is held,
// as a real key would, and the button turns grey while it cannot be pressed.
class PressedLook final : public Engine::Component {
public:
    Engine::Button* button = nullptr;
    Engine::SceneObject* face = nullptr;
    Engine::Image* faceImage = nullptr;
    Engine::Image* edgeImage = nullptr;
    Engine::Color color;
    float depth = 10;

protected:
    void LateUpdate(float deltaTime) override;

private:
    bool shownPressed = false;
    bool shownDisabled = false;
};

}  // namespace Tallgrass::Presentation::Widgets
