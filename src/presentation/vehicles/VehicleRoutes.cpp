#include "presentation/vehicles/VehicleRoutes.h"

#include "presentation/farm/FarmLayout.h"

namespace Tallgrass::Presentation::Vehicles {

namespace Layout = Farm::Layout;

namespace {

// The edge between field `area` and the one above it, where the pens leave a gap.
constexpr float Edge(int area) { return Layout::FieldHeight * static_cast<float>(area + 1); }

// Far enough along a crossing to wait beside a locked area's sign, not under it.
constexpr float SpotAside = 24.5f;

}  // namespace

std::vector<VehicleRoute> VehicleRoutes() {
    constexpr float lane = Layout::LaneOffset;
    std::vector<VehicleRoute> routes;

    // Up the right lane beside Home, left across to the Barnyard's lane; it waits at the
    // top right of the start view.
    VehicleRoute van;
    van.type = "Van";
    van.sprite = "Images/Farm/Vehicles/Van";
    van.waypoints = {{20, 0, -lane}, {Edge(0), 0, -lane}, {Edge(0), 0, lane}, {Edge(0) + 70, 0, lane}};
    van.spot = {Edge(0), 0, -SpotAside};
    routes.push_back(van);

    VehicleRoute tractor;
    tractor.type = "Tractor";
    tractor.sprite = "Images/Farm/Vehicles/Tractor";
    tractor.waypoints = {{Edge(1) - 60, 0, -lane}, {Edge(1), 0, -lane}, {Edge(1), 0, lane}, {Edge(1) + 70, 0, lane}};
    tractor.spot = {Edge(1), 0, SpotAside};
    tractor.look = RoadRenderer::Look::Track;
    tractor.drawnOffTheLanes = true;
    routes.push_back(tractor);

    VehicleRoute ship;
    ship.type = "Ship";
    ship.sprite = "Images/Farm/Vehicles/Ship";
    ship.waypoints = {{Edge(2), 0, -lane}, {Edge(2), 0, lane}};
    ship.spot = {Edge(2), 0, -SpotAside};
    ship.look = RoadRenderer::Look::Stream;
    ship.roadWidth = 5;
    ship.size = 9;
    routes.push_back(ship);
    return routes;
}

}  // namespace Tallgrass::Presentation::Vehicles
