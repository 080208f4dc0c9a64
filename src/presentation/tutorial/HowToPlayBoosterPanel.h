#pragma once

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Tutorial {

// What boosters are for, one row for each, in a card above the open booster drawer
// ("howToPlayBoosterPanel" on `panels`); hidden, and never in the way of a touch.
Engine::SceneObject& BuildHowToPlayBoosterPanel(Engine::SceneObject& panels, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Tutorial
