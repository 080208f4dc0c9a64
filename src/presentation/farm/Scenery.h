#pragma once

#include <string>

#include "platform/math/Color.h"

namespace Tallgrass::Engine {
class SceneObject;
class SpriteLibrary;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Farm {

// The look that tells the areas apart: each field's ground colour and the scenery of
// its spare cell and borders (Home a garden with its farmhouse, the Barnyard hay and a
// barn, the Pond water and reeds, the Forest trees and mushrooms, the Savanna dry grass,
// acacias and rocks). An area the scenery does not know looks like a meadow.
struct AreaLook {
    Engine::Color ground;
    Engine::Color pen;
    Engine::Color border;
};
AreaLook LookOf(const std::string& area);

// Puts the scenery of `area` under its field (centred at the field's origin), in the
// spare cell of a field with `penCount` pens.
void AddScenery(Engine::SceneObject& field, const std::string& area, std::size_t penCount,
                const Engine::SpriteLibrary& sprites);

// Trees and flowers on the meadow around the farm, for a farm of `areas` fields.
void AddMeadow(Engine::SceneObject& farm, std::size_t areas, const Engine::SpriteLibrary& sprites);

}  // namespace Tallgrass::Presentation::Farm
