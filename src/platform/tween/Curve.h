#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace Tallgrass::Tweening {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
};

// A designer's curve: keys joined by cubic Hermite segments. Outside its first and
// last key it holds the end values. Used as a tween's easing, its value is the
// fraction of the way at that progress, so it may leave 0..1 and need not end at 1.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // Keys given as (time, value), with Catmull-Rom tangents so the curve passes
    // smoothly through every key.
    static Curve Smooth(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace Tallgrass::Tweening
