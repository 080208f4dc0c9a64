/*
 * Turns a route into a short list of points once and strokes it as thick lines each time it is
 * drawn. SetPath has to come first: it fills the points and their extents, which the drawing
 * methods only read.
 */
#include "presentation/vehicles/RoadRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Graphics.h"
#include "platform/scene/Camera.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Vehicles {

using Engine::Color;
using Engine::Vector3;

namespace {

constexpr float SampleStep = 1;
// A turn below this between two samples leaves the middle one out (radians).
constexpr float Straightness = 0.01f;

constexpr Color Dirt = Color::Rgb(214, 190, 140);
constexpr Color TrackGrass = Color::Rgb(150, 196, 96);
constexpr Color Bank = Color::Rgb(70, 130, 180);
constexpr Color Ripple = Color::Rgb(150, 205, 240);

}  // namespace

void RoadRenderer::SetPath(Engine::BezierPath route, float drawFrom, float drawTo) {
    path = std::move(route);
    points.clear();
    const float length = path.Length();
    const float from = std::clamp(drawFrom, 0.0f, length);
    // A negative drawTo means up to the path's end; any other value is kept from falling before
    // the start.
    const float to = drawTo < 0 ? length : std::clamp(drawTo, from, length);
    // An empty stretch leaves no points, so ScreenBounds gives nothing and Draw stops there; the
    // path itself is kept.
    if (to <= from) return;
    // Rounded up so that no gap exceeds SampleStep: a stretch of 10.4 gives 11 samples about 0.95
    // apart, 12 points counting both ends.
    const int samples = std::max(1, static_cast<int>(std::ceil((to - from) / SampleStep)));
    for (int i = 0; i <= samples; ++i) {
        const float distance = from + (to - from) * static_cast<float>(i) / static_cast<float>(samples);
        // The very end, not the start the distance would wrap to.
        const Vector3 point = distance >= length ? path.Segments().back().p3 : path.PointAtDistance(distance);
        if (points.size() >= 2) {
            const Vector3 a = (points[points.size() - 1] - points[points.size() - 2]).Normalized();
            const Vector3 b = (point - points.back()).Normalized();
            // On a straight run the last point moves forward instead of a new one being added, so
            // a straight of 20 units ends up with two points.
            if (std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f)) < Straightness) points.back() = point;
            else points.push_back(point);
        } else {
            points.push_back(point);
        }
    }
    low = high = points.front();
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), 0, std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), 0, std::max(high.z, p.z)};
    }
}

std::optional<Engine::Rect> RoadRenderer::ScreenBounds(const Engine::Camera& camera) const {
    if (points.empty()) return std::nullopt;
    // Strokes reach half their width past the middle line; for a stream of width 4 the bank
    // reaches (4 + 1.2) / 2 = 2.6, inside this margin of 4.
    const float margin = width;
    const Vector3 a = camera.WorldToScreenPoint({low.x - margin, 0, low.z - margin});
    const Vector3 b = camera.WorldToScreenPoint({high.x + margin, 0, high.z + margin});
    // An axis may run the other way on screen, so the smaller corner is picked, not assumed.
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return Engine::Rect{x0, y0, std::fabs(a.x - b.x), std::fabs(a.y - b.y)};
}

void RoadRenderer::Stroke(Engine::Graphics& graphics, const Engine::Camera& camera, float strokeWidth,
                          const Color& color) const {
    const float unit = camera.PixelsPerUnit();
    const float pixels = strokeWidth * unit;
    Engine::Vector2 previous{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = camera.WorldToScreenPoint(points[i]);
        const Engine::Vector2 here{p.x, p.y};
        // Round joins and ends.
        graphics.FillCircle(here, pixels / 2, color);
        if (i > 0) graphics.Line(previous, here, pixels, color);
        previous = here;
    }
}

void RoadRenderer::Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const {
    const auto bounds = ScreenBounds(camera);
    if (!bounds || !camera.IsOnScreen(*bounds)) return;
    // Widest stroke first, since each later one covers the middle of the one before: the stream's
    // bank shows as a 0.6 rim on each side.
    switch (look) {
        case Look::Road:
            Stroke(graphics, camera, width, Dirt);
            break;
        case Look::Track:
            Stroke(graphics, camera, width, Dirt);
            Stroke(graphics, camera, width * 0.4f, TrackGrass);
            break;
        case Look::Stream:
            Stroke(graphics, camera, width + 1.2f, Bank);
            Stroke(graphics, camera, width, Widgets::Style::Water);
            Stroke(graphics, camera, width * 0.2f, Ripple);
            break;
    }
}

}  // namespace Tallgrass::Presentation::Vehicles
