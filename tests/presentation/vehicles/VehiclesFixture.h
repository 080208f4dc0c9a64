#pragma once

#include <functional>
#include <string>

#include "common/FarmSceneTest.h"
#include "presentation/vehicles/NonAgentSideBoosterSpawner.h"
#include "presentation/vehicles/SideBoosterAgent.h"
#include "presentation/vehicles/SideBoosterUIController.h"

namespace Tallgrass::Testing {

// The game's scene with its vehicles and offers, and a clock to time them by.
class VehiclesFixture : public FarmSceneTest {
protected:
    static constexpr float Step = 1.0f / 60.0f;

    Presentation::Vehicles::SideBoosterAgent& Vehicle(const std::string& type) {
        return Component<Presentation::Vehicles::SideBoosterAgent>("Farm/Vehicles/" + type);
    }
    Presentation::Vehicles::SideBoosterUIController& Ui() {
        return Component<Presentation::Vehicles::SideBoosterUIController>("Panels/SideBoosterPanel");
    }
    Controllers::NonAgentSideBoosterSpawner& OfferSpawner() {
        return Component<Controllers::NonAgentSideBoosterSpawner>("SideBoosters");
    }
    bool ButtonShown(const std::string& type) { return Ui().Buttons().contains(type); }
    bool VehicleOut(const std::string& type) { return Vehicle(type).Object().ActiveSelf(); }

    // Frames until `done` holds: the seconds they took, or -1 after `limit` seconds.
    float SecondsUntil(const std::function<bool()>& done, float limit) {
        for (int frame = 0; frame <= static_cast<int>(limit / Step); ++frame) {
            if (done()) return static_cast<float>(frame) * Step;
            Frame(Step);
        }
        return -1;
    }
};

}  // namespace Tallgrass::Testing
