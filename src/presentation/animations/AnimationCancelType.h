#pragma once

#include <cstdint>

namespace Tallgrass::Models::Animations {

// Whether a helper animation first stops every tween already running on its target.
enum class AnimationCancelType : std::int32_t {
    CancelIfPlaying = 0,
    DontCancel = 1,
};

}  // namespace Tallgrass::Models::Animations
