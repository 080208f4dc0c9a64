#pragma once

// BezierPath: a smooth route made of cubic Bézier segments, read by the distance along
// it: the point there and the way it heads. Distances past the end wrap round to the
// start and negative ones count back from the end, as on a loop.
//
//   BezierPath road = BezierPath::Rounded({{0, 0, 0}, {40, 0, 0}, {40, 0, 30}}, 8);
//   road.Length();  road.PointAtDistance(12);  road.DirectionAtDistance(12);

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

struct CubicBezier {
    Vector3 p0, p1, p2, p3;

    Vector3 Point(float t) const;
    // The derivative at t (not normalised).
    Vector3 Velocity(float t) const;
};

class BezierPath {
public:
    BezierPath() = default;
    explicit BezierPath(std::vector<CubicBezier> segments);
    // Straight legs from waypoint to waypoint, each corner rounded by an arc that starts
    // up to `cornerCut` before the waypoint (less where a leg is short).
    static BezierPath Rounded(const std::vector<Vector3>& waypoints, float cornerCut);

    float Length() const { return length; }
    Vector3 PointAtDistance(float distance) const;
    // A unit vector along the path at that distance.
    Vector3 DirectionAtDistance(float distance) const;
    // `distance` brought into [0, Length()).
    float Wrap(float distance) const;
    const std::vector<CubicBezier>& Segments() const { return segments; }

private:
    // A point of the arc-length table: the distance from the start at parameter t of a segment.
    struct Station {
        float distance;
        std::size_t segment;
        float t;
    };
    struct Place {
        std::size_t segment;
        float t;
    };
    Place Locate(float distance) const;

    std::vector<CubicBezier> segments;
    std::vector<Station> stations;
    float length = 0;
};

}  // namespace Tallgrass::Engine
