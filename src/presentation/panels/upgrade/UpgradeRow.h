#pragma once

#include <string>

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Panels {

class UpgradeContainerController;

// Height of a row on its page, in canvas units.
inline constexpr float UpgradeRowHeight = 230;

// One animal's row on an upgrade page, named after the animal ("<page>/Dog/..."), hidden
// until the panel binds it.
UpgradeContainerController& BuildUpgradeRow(Engine::SceneObject& page, const std::string& animal,
                                            const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Panels
