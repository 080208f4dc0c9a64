#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace Tallgrass::Engine {

// One finger, or the mouse with a button held, as the touch manager reports it: where
// it is now and where it was at its previous report, in screen units (bottom-left
// origin, y up).
struct Pointer {
    int Id = 0;
    Vector2 Position;
    Vector2 PreviousPosition;
};

using PointerList = std::vector<Pointer>;

}  // namespace Tallgrass::Engine
