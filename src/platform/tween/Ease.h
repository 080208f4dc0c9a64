#pragma once

#include <cstdint>
#include <functional>

namespace Tallgrass::Tweening {

// The standard easing curves. `Unset` is what a designer leaves when they pick none;
// it runs linear, like every tween that names no easing.
enum class Ease : std::int32_t {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Maps a tween's progress (0 to 1) to the eased fraction of the way. Back and elastic
// curves leave 0..1 on the way; every curve starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);

// A tween's easing: any mapping of progress to the fraction of the way.
using EaseFunction = std::function<float(float)>;

EaseFunction Eased(Ease ease);

}  // namespace Tallgrass::Tweening
