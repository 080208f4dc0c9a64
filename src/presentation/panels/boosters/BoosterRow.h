#pragma once

#include "boosters/MainBoosterType.h"

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

class BoosterDescriptionUIController;
class BoosterUIComponents;
class BoosterUIController;

// One row of the booster drawer, named after its booster ("Food"), `top` canvas units
// below the drawer's top edge: its picture (the short description), its name and
// info, the detailed description's "?", the upgrade button with its price or the
// maxed mark, and for a booster used by hand its use button under the cool-down.
BoosterUIComponents& BuildBoosterRow(Engine::SceneObject& drawer, Models::Boosters::MainBoosterType type, bool usedByHand,
                                     float top, BoosterUIController& controller,
                                     BoosterDescriptionUIController& description, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
