#include "presentation/vehicles/FarmVehicles.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/FarmLayout.h"
#include "presentation/vehicles/RoadRenderer.h"
#include "presentation/vehicles/SideBoosterAgent.h"
#include "presentation/vehicles/SparkleIndicator.h"
#include "presentation/vehicles/VehicleLook.h"
#include "presentation/vehicles/VehicleRoutes.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Vehicles {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Drawing order: routes on the ground with the lanes, the spot's mark and the shadows
// above them, the vehicles above everything of the farm (a locked area's shade too:
// offers come whatever is open) and their sparkles on top.
constexpr int RoadOrder = -2;
constexpr int MarkOrder = -1;
constexpr int VehicleOrder = 7;
constexpr int SparkleOrder = 8;

// Less than this from a lane's middle, the route runs on the lane.
constexpr float OnTheLane = 2;

// The distance along `path` closest to `point`.
float DistanceNear(const BezierPath& path, Vector3 point) {
    float best = 0;
    float bestGap = std::numeric_limits<float>::max();
    for (float d = 0; d <= path.Length(); d += 0.25f) {
        const float gap = Vector3::Distance(path.PointAtDistance(d), point);
        if (gap < bestGap) {
            bestGap = gap;
            best = d;
        }
    }
    return best;
}

float YawOf(Vector3 direction) { return std::atan2(direction.x, direction.z) * 180 / std::numbers::pi_v<float>; }

void DrawRoute(const VehicleRoute& route, RoadRenderer& road) {
    BezierPath path = BezierPath::Rounded(route.waypoints, route.cornerCut);
    float from = 0;
    float to = path.Length();
    if (route.drawnOffTheLanes) {
        const auto offLane = [&path](float d) {
            return std::fabs(std::fabs(path.PointAtDistance(d).z) - Farm::Layout::LaneOffset) > OnTheLane;
        };
        while (from < to && !offLane(from)) from += 0.25f;
        while (to > from && !offLane(to - 1e-3f)) to -= 0.25f;
    }
    road.look = route.look;
    road.width = route.roadWidth;
    road.sortingOrder = RoadOrder;
    road.SetPath(std::move(path), from, to);
}

void MarkSpot(SceneObject& parent, const VehicleRoute& route, const BezierPath& path) {
    SceneObject& spot = parent.CreateChild(route.type + "Spot");
    spot.tag = SideBoosterAgent::TriggerTag;
    spot.GetTransform().localPosition = route.spot;
    spot.GetTransform().localRotation = Quaternion::Euler(0, YawOf(path.DirectionAtDistance(DistanceNear(path, route.spot))), 0);
    // Thin along the way: the vehicle stops about where it enters.
    spot.AddComponent<TriggerVolume>(Vector3{}, Vector3{route.roadWidth + 2, 2, 1});
    SceneObject& markObject = parent.CreateChild(route.type + "SpotMark");
    markObject.GetTransform().localPosition = route.spot;
    auto& mark = markObject.AddComponent<ShapeRenderer>();
    const bool dock = route.look == RoadRenderer::Look::Stream;
    mark.size = dock ? Vector2{3, route.size + 1} : Vector2{route.roadWidth + 1.5f, route.size + 1.5f};
    mark.cornerRadius = 1.5f;
    mark.color = dock ? Style::Wood : Color::Rgb(238, 220, 176);
    mark.borderWidth = 0.5f;
    mark.borderColor = dock ? Style::DarkWood : Style::Straw;
    mark.sortingOrder = MarkOrder;
    mark.isStatic = true;
}

SideBoosterAgent& BuildVehicle(SceneObject& parent, const VehicleRoute& route, const BezierPath& path,
                               const SpriteLibrary& sprites) {
    SceneObject& vehicle = parent.CreateChild(route.type);
    // Set up when its first visit begins, not now.
    vehicle.SetActive(false);
    vehicle.GetTransform().localPosition = path.PointAtDistance(0);
    vehicle.GetTransform().localScale = Vector3::Zero();

    SceneObject& body = vehicle.CreateChild("Body");
    auto& picture = body.AddComponent<SpriteRenderer>();
    picture.sprite = sprites.GetSprite(route.sprite);
    picture.size = route.size;
    // Seen from above, a vehicle sits across its road rather than standing at its edge.
    picture.pivot = {0.5f, 0.4f};
    picture.sortingOrder = VehicleOrder;
    SceneObject& shadowObject = vehicle.CreateChild("Shadow");
    auto& shadow = shadowObject.AddComponent<ShapeRenderer>();
    shadow.shape = ShapeRenderer::Shape::Ellipse;
    shadow.size = {route.size * 0.3f, route.size * 0.95f};
    shadow.color = Color::Rgb(30, 50, 20).WithAlpha(0.25f);
    shadow.sortingOrder = MarkOrder;

    SceneObject& indicatorObject = vehicle.CreateChild("Indicator");
    auto& indicator = indicatorObject.AddComponent<SparkleIndicator>();
    indicator.sprite = sprites.GetSprite("Images/Farm/Scenery/Sparkles");
    indicator.radius = route.size * 0.7f;
    indicator.size = route.size * 0.42f;
    indicator.lift = route.size * 0.3f;
    indicator.sortingOrder = SparkleOrder;
    indicatorObject.SetActive(false);

    auto& agent = vehicle.AddComponent<SideBoosterAgent>();
    agent.SideBoosterType = route.type;
    agent.Speed = route.speed;
    agent.MinWaitTime = route.minWaitTime;
    agent.MaxWaitTime = route.maxWaitTime;
    agent.indicatorParticleSystem = &indicator;
    agent.path = &path;
    // Square and centred, so it covers the picture whichever way the vehicle turns; taller
    // than a pen's, so a tap over both reaches the vehicle.
    vehicle.AddComponent<BoxCollider>(Vector3{0, 1, 0}, Vector3{route.size, 2, route.size});
    auto& look = vehicle.AddComponent<VehicleLook>();
    look.body = &body.GetTransform();
    look.shadow = &shadowObject.GetTransform();
    look.shadowOffset = {-route.size * 0.3f, 0, 0};
    look.pictureFacesLeft = route.pictureFacesLeft;
    return agent;
}

}  // namespace

std::vector<SideBoosterAgentBase*> BuildFarmVehicles(SceneObject& farm, const SpriteLibrary& sprites) {
    SceneObject& vehicles = farm.CreateChild("Vehicles");
    std::vector<SideBoosterAgentBase*> agents;
    for (const VehicleRoute& route : VehicleRoutes()) {
        SceneObject& roadObject = vehicles.CreateChild(route.type + "Road");
        // Sorted with the lanes by where it stands: at its spot.
        roadObject.GetTransform().localPosition = route.spot;
        auto& road = roadObject.AddComponent<RoadRenderer>();
        // The roads never move: drawn once into the farm's still layer.
        road.isStatic = true;
        DrawRoute(route, road);
        MarkSpot(vehicles, route, road.Path());
        agents.push_back(&BuildVehicle(vehicles, route, road.Path(), sprites));
    }
    return agents;
}

}  // namespace Tallgrass::Presentation::Vehicles
