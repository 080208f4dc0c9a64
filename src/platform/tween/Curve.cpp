/*
 * Blends the values and tangents of the two keys around a time, found by a binary search that
 * relies on the constructor having sorted the keys.
 */
#include "platform/tween/Curve.h"

#include <algorithm>

namespace Tallgrass::Tweening {

Curve::Curve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Smooth(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> k;
    for (const auto& [time, value] : points) k.push_back(Keyframe{time, value, 0.f, 0.f});
    std::stable_sort(k.begin(), k.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    const std::size_t n = k.size();
    // Each slope is taken between the two neighbours, with an end key standing in for its own
    // missing neighbour. Keys (0, 0), (1, 2), (3, 3) get slopes 2, 1 and 0.5; a lone key keeps 0.
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        const Keyframe& before = k[i == 0 ? 0 : i - 1];
        const Keyframe& after = k[i + 1 == n ? n - 1 : i + 1];
        const float span = after.time - before.time;
        const float tangent = span > 0.f ? (after.value - before.value) / span : 0.f;
        k[i].inTangent = k[i].outTangent = tangent;
    }
    return Curve(std::move(k));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`. Of several keys at the same time the last becomes
    // `a`, so the curve jumps there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so `span` scales them to this segment's 0..1 range.
    return (2.f * s3 - 3.f * s2 + 1.f) * a.value + (s3 - 2.f * s2 + s) * span * a.outTangent +
           (-2.f * s3 + 3.f * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace Tallgrass::Tweening
