/*
 * Builds a route from cubic segments and measures it once, in the constructor, so that later reads
 * by distance are table lookups. Rounded turns waypoints into straight and arc segments and passes
 * them to that constructor. Reads go through Wrap and then Locate, which turns a distance into a
 * segment and a parameter for the curve formulas. The table is not rebuilt, so the segments must
 * not change after construction.
 */
#include "platform/math/BezierPath.h"

#include <algorithm>
#include <cmath>

namespace Tallgrass::Engine {
namespace {

// Steps per segment of the arc-length table: plenty for the farm's gentle curves.
constexpr int StepsPerSegment = 32;

// Handles at the thirds make the point move evenly with t: from 0 to 9 the control points are 0,
// 3, 6 and 9.
CubicBezier Straight(Vector3 from, Vector3 to) {
    const Vector3 third = (to - from) / 3;
    return {from, from + third, to - third, to};
}

}  // namespace

Vector3 CubicBezier::Point(float t) const {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 CubicBezier::Velocity(float t) const {
    const float u = 1 - t;
    return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
}

BezierPath::BezierPath(std::vector<CubicBezier> pathSegments) : segments(std::move(pathSegments)) {
    if (segments.empty()) return;
    // The table starts at distance 0 and each segment adds 32 stations, so 3 segments give 97.
    // Distances never decrease along it, which the binary search in Locate depends on.
    stations.push_back({0, 0, 0});
    Vector3 previous = segments.front().p0;
    for (std::size_t s = 0; s < segments.size(); ++s) {
        for (int step = 1; step <= StepsPerSegment; ++step) {
            const float t = static_cast<float>(step) / StepsPerSegment;
            const Vector3 point = segments[s].Point(t);
            // Adds up chords, so the length comes out very slightly short on a curve.
            length += Vector3::Distance(previous, point);
            previous = point;
            stations.push_back({length, s, t});
        }
    }
}

BezierPath BezierPath::Rounded(const std::vector<Vector3>& waypoints, float cornerCut) {
    std::vector<CubicBezier> result;
    if (waypoints.size() < 2) return BezierPath(std::move(result));
    Vector3 legStart = waypoints.front();
    for (std::size_t i = 1; i + 1 < waypoints.size(); ++i) {
        const Vector3 corner = waypoints[i];
        const Vector3 in = corner - waypoints[i - 1];
        const Vector3 out = waypoints[i + 1] - corner;
        const Vector3 inDirection = in.Normalized();
        const Vector3 outDirection = out.Normalized();
        // Rounding can push the dot product of two unit vectors just past 1, where acos would
        // return NaN.
        const float turn = std::acos(std::clamp(Vector3::Dot(inDirection, outDirection), -1.0f, 1.0f));
        // Half a leg at most, so the arcs at its two ends cannot overlap. In the header's example
        // the legs are 40 and 30, so the cut is min(8, 20, 15) = 8.
        const float cut = std::min({cornerCut, in.Length() / 2, out.Length() / 2});
        if (turn < 1e-3f || cut <= 0) continue;  // no corner to round
        const Vector3 arcStart = corner - inDirection * cut;
        const Vector3 arcEnd = corner + outDirection * cut;
        // A circular arc tangent to both legs: radius from the cut, handles from the
        // usual cubic approximation of an arc.
        const float radius = cut / std::tan(turn / 2);
        const float handle = radius * 4.0f / 3.0f * std::tan(turn / 4);
        // Two arcs that each take half of a leg meet in its middle and leave no straight piece
        // between them.
        if (Vector3::Distance(legStart, arcStart) > 1e-4f) result.push_back(Straight(legStart, arcStart));
        result.push_back({arcStart, arcStart + inDirection * handle, arcEnd - outDirection * handle, arcEnd});
        legStart = arcEnd;
    }
    if (Vector3::Distance(legStart, waypoints.back()) > 1e-4f) result.push_back(Straight(legStart, waypoints.back()));
    return BezierPath(std::move(result));
}

float BezierPath::Wrap(float distance) const {
    if (length <= 0) return 0;
    float wrapped = std::fmod(distance, length);
    // fmod keeps the sign of its input: with length 50, 60 gives 10, while -10 stays -10 and
    // becomes 40 here.
    if (wrapped < 0) wrapped += length;
    // Adding the length to a tiny negative remainder can round up to the length itself, which has
    // to read as the start.
    return wrapped >= length ? 0 : wrapped;
}

// Needs at least one segment; both callers check for that first.
BezierPath::Place BezierPath::Locate(float distance) const {
    const float d = Wrap(distance);
    auto after = std::upper_bound(stations.begin(), stations.end(), d,
                                  [](float value, const Station& station) { return value < station.distance; });
    if (after == stations.begin()) return {0, 0};
    // Reached when the whole path has zero length: no station lies beyond distance 0.
    if (after == stations.end()) return {segments.size() - 1, 1};
    const Station& b = *after;
    const Station& a = *(after - 1);
    // The first station of a segment stands for the end of the one before.
    const float fromT = a.segment == b.segment ? a.t : 0;
    const float span = b.distance - a.distance;
    const float f = span > 0 ? (d - a.distance) / span : 0;
    // Interpolates between the two stations: halfway from t = 0.25 to t = 0.28125 gives 0.265625.
    return {b.segment, fromT + (b.t - fromT) * f};
}

Vector3 BezierPath::PointAtDistance(float distance) const {
    if (segments.empty()) return {};
    const Place place = Locate(distance);
    return segments[place.segment].Point(place.t);
}

Vector3 BezierPath::DirectionAtDistance(float distance) const {
    if (segments.empty()) return Vector3::Forward();
    const Place place = Locate(distance);
    const CubicBezier& segment = segments[place.segment];
    Vector3 velocity = segment.Velocity(place.t);
    // A handle that sits on its end point leaves no derivative there: use the chord.
    if (velocity.Length() < 1e-5f) velocity = segment.p3 - segment.p0;
    const Vector3 direction = velocity.Normalized();
    // A segment collapsed to one point has no chord either, so a fixed direction stands in for it.
    return direction.Length() > 0 ? direction : Vector3::Forward();
}

}  // namespace Tallgrass::Engine
