#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "presentation/vehicles/RoadRenderer.h"

namespace Tallgrass::Presentation::Vehicles {

// Where a vehicle drives and how it looks: its route's waypoints (legs between them,
// corners rounded), the waiting spot on it, the ground it drives on and its picture.
struct VehicleRoute {
    // The side booster it brings, which is also its object's name.
    std::string type;
    std::string sprite;
    std::vector<Engine::Vector3> waypoints;
    float cornerCut = 10;
    Engine::Vector3 spot;
    RoadRenderer::Look look = RoadRenderer::Look::Road;
    float roadWidth = 4.5f;
    // Drawn only where it leaves the farm's lanes, which show a road of their own.
    bool drawnOffTheLanes = false;
    float size = 8;
    bool pictureFacesLeft = true;
    float speed = 3;
    float minWaitTime = 6;
    float maxWaitTime = 10;
};

// The Van on a road from Home's side across to the Barnyard's, the Tractor on a field
// track between the Barnyard and the Pond, the Ship on the stream between the Pond and
// the Forest. The routes do not depend on which areas are open.
std::vector<VehicleRoute> VehicleRoutes();

}  // namespace Tallgrass::Presentation::Vehicles
