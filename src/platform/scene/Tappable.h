#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/IPickable.h"

namespace Tallgrass::Engine {

// Marks something drawn in the world that a player sees and may tap (an animal, an
// arrow, a rising amount): the automation language lists it by its path where its
// renderer shows it. It stops no ray: a tap there reaches the collider beneath.
class Tappable : public Component, public IPickable {
public:
    std::optional<Rect> ScreenBounds(const Camera& camera) const override;
};

}  // namespace Tallgrass::Engine
