#include <algorithm>
#include <cmath>

#include "services/audio/ISoundChannel.h"

namespace Tallgrass::Services::Audio {

StereoPlacement PlacementFromViewport(float x, float y, float aspect) {
    StereoPlacement placement;
    placement.pan = std::clamp(2.0f * x - 1.0f, -1.0f, 1.0f);
    // Measured in half screen heights, so the edge of a portrait screen is close and a
    // point one screen away is nearly silent.
    const float dx = (x - 0.5f) * 2.0f * aspect;
    const float dy = (y - 0.5f) * 2.0f;
    placement.distance = std::clamp(std::sqrt(dx * dx + dy * dy) / 3.0f, 0.0f, 1.0f);
    return placement;
}

}  // namespace Tallgrass::Services::Audio
