/*
 * Compares the vehicles and offers in the state line of a new game with those after 60 seconds. At
 * first each vehicle is inactive at distance zero and there are no offers; later each offer must
 * have a reason in the same line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "common/ScriptTest.h"

namespace {

using nlohmann::json;
using Tallgrass::Testing::ScriptTest;

class VehicleCommandsTest : public ScriptTest {};

TEST_F(VehicleCommandsTest, TheStateLineFollowsEachVehiclesTripAndTheOffersOnScreen) {
    const auto lines = Run("state\nseconds 60\nstate\n");
    ASSERT_EQ(status, 0) << errors;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["vehicles"], (json{{{"type", "Van"}, {"state", "inactive"}, {"distance", 0.0}},
                                          {{"type", "Tractor"}, {"state", "inactive"}, {"distance", 0.0}},
                                          {{"type", "Ship"}, {"state", "inactive"}, {"distance", 0.0}}}));
    EXPECT_EQ(lines[0]["offers"], json::array());
    // A minute on, every vehicle has been sent at least once.
    for (const json& vehicle : lines[1]["vehicles"]) {
        SCOPED_TRACE(vehicle.dump());
        // Exactly one side may be true: an inactive vehicle has no distance, and one on its trip
        // has more than 0.1.
        EXPECT_NE(vehicle["state"] == "inactive", vehicle["distance"].get<double>() > 0.1);
    }
    for (const json& offer : lines[1]["offers"]) {
        // A vehicle's offer counts only while that vehicle waits; Multiplier-2 needs no vehicle.
        const bool waiting = offer == "Multiplier-2" || std::any_of(lines[1]["vehicles"].begin(), lines[1]["vehicles"].end(),
                                                                   [&offer](const json& v) { return v["type"] == offer && v["state"] == "wait"; });
        EXPECT_TRUE(waiting) << offer;
    }
}

}  // namespace
