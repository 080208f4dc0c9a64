/*
 * Looks up layer numbers by name in a small fixed table and builds masks from them; GetMask relies
 * on NameToLayer's -1 to spot an unknown name.
 */
#include "platform/physics/Layers.h"

#include <array>
#include <utility>

namespace Tallgrass::Engine {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 4> Names{{
    {"Default", Layers::Default},
    {"Ignore Raycast", Layers::IgnoreRaycast},
    {"UI", Layers::UI},
    {"CameraBound", Layers::CameraBound},
}};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    for (const auto& [text, layer] : Names)
        if (text == name) return layer;
    return -1;
}

int Layers::GetMask(std::string_view name) {
    const int layer = NameToLayer(name);
    // An unknown name gives an empty mask, as shifting by -1 would be undefined. "UI" is layer 5,
    // so its mask is 32.
    return layer < 0 ? 0 : MaskOf(layer);
}

}  // namespace Tallgrass::Engine
