#pragma once

#include <vector>

#include "platform/math/BezierPath.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace Tallgrass::Presentation::Vehicles {

// A vehicle's route drawn on the ground along its path: a dirt road, a field track
// (two ruts with grass between) or a stream between its banks. It is also the route:
// the vehicle drives its `path`.
class RoadRenderer final : public Engine::Renderer {
public:
    enum class Look { Road, Track, Stream };

    Look look = Look::Road;
    float width = 4.5f;

    // The route, of which the stretch from `drawFrom` to `drawTo` (distances; the end
    // when negative) is drawn.
    void SetPath(Engine::BezierPath route, float drawFrom = 0, float drawTo = -1);
    const Engine::BezierPath& Path() const { return path; }

    void Draw(Engine::Graphics& graphics, const Engine::Camera& camera) const override;
    std::optional<Engine::Rect> ScreenBounds(const Engine::Camera& camera) const override;

private:
    // One stroke along the whole route, `strokeWidth` world units wide.
    void Stroke(Engine::Graphics& graphics, const Engine::Camera& camera, float strokeWidth, const Engine::Color& color) const;

    Engine::BezierPath path;
    // Where the route bends enough to show: straight stretches are one stroke.
    std::vector<Engine::Vector3> points;
    Engine::Vector3 low, high;
};

}  // namespace Tallgrass::Presentation::Vehicles
