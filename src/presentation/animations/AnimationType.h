#pragma once

#include <cstdint>

namespace Tallgrass::Models::Animations {

// Which helper animation a listener is hearing about.
enum class AnimationType : std::int32_t {
    Popup = 0,
    FadeIn = 1,
    Fadeout = 2,
    SlideTransform = 3,
};

}  // namespace Tallgrass::Models::Animations
