#include "presentation/hud/HudLayout.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace Tallgrass::Presentation::Hud::Layout {

void PlaceInBottomBar(Engine::SceneObject& button, BottomSlot slot) {
    // Four slots spread over the width, the outer ones close to the edges.
    constexpr float Slots[] = {40, 300, 630, 890};
    Engine::Place(button, {0, 0.5f}, {BottomButtonSize, BottomButtonSize}, {Slots[static_cast<int>(slot)], 0}, {0, 0.5f});
}

void PlaceUnderGems(Engine::SceneObject& button, Engine::Vector2 size) {
    Engine::Place(button, {1, 1}, size, {-30, -150}, {1, 1});
}

}  // namespace Tallgrass::Presentation::Hud::Layout
