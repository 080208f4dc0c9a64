#pragma once

#include <string_view>

namespace Tallgrass::Engine {

// The named ray-query layers a scene object can sit on (`SceneObject::layer`), and
// masks made of them: bit n of a mask stands for layer n.
class Layers {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int CameraBound = 8;

    // Every layer but "Ignore Raycast" and "CameraBound": the camera's bounds box is
    // scenery for the camera alone and must never swallow a tap.
    static constexpr int DefaultRaycastLayers = ~((1 << IgnoreRaycast) | (1 << CameraBound));
    static constexpr int AllLayers = ~0;

    static constexpr int MaskOf(int layer) { return 1 << layer; }
    // The layer of a name ("Default", "Ignore Raycast", "UI", "CameraBound"); -1 for
    // any other.
    static int NameToLayer(std::string_view name);
    static int GetMask(std::string_view name);
};

}  // namespace Tallgrass::Engine
