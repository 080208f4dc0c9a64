// A vehicle's visit: sent 5 to 10 s after the start, a wait of its own length at its
// spot with sparkles and a button, a tap that holds the wait, one stop a trip, and the
// next visit 10 to 20 s after the trip.
#include "presentation/vehicles/VehiclesFixture.h"

#include "platform/scene/SceneObject.h"

namespace {

using namespace Tallgrass;

class VehicleTripTest : public Testing::VehiclesFixture {
protected:
    void SetUp() override {
        VehiclesFixture::SetUp();
        Launch();
        // A quick van keeps the test short; its wait is fixed.
        Vehicle("Van").Speed = 30;
        Vehicle("Van").MinWaitTime = Vehicle("Van").MaxWaitTime = 4;
    }
    bool Sparkling() { return Find("Farm/Vehicles/Van/Indicator")->ActiveInHierarchy(); }
};

TEST_F(VehicleTripTest, WithoutATapTheVanWaitsItsTimeWithItsButtonThenLeavesAndComesBackLater) {
    const float sent = SecondsUntil([this] { return VehicleOut("Van"); }, 12);
    EXPECT_GE(sent, 5 - Step);
    EXPECT_LE(sent, 10 + Step);
    ASSERT_GE(SecondsUntil([this] { return Vehicle("Van").IsWaiting(); }, 10), 0);
    EXPECT_TRUE(ButtonShown("Van"));
    EXPECT_TRUE(Sparkling());
    const float waited = SecondsUntil([this] { return !ButtonShown("Van"); }, 6);
    EXPECT_NEAR(waited, 4, 2 * Step);
    EXPECT_FALSE(Sparkling());
    ASSERT_GE(SecondsUntil([this] { return !VehicleOut("Van"); }, 10), 0);
    // The trip's end turned the machine back to driving, which took one step at once.
    EXPECT_TRUE(Vehicle("Van").IsMoving());
    EXPECT_NEAR(Vehicle("Van").DistanceTravelled, 30 * Step, 1e-4);
    EXPECT_FALSE(Vehicle("Van").IsInteracting);
    const float again = SecondsUntil([this] { return VehicleOut("Van"); }, 22);
    EXPECT_GE(again, 10 - Step);
    EXPECT_LE(again, 20 + Step);
}

TEST_F(VehicleTripTest, ATapHoldsTheWaitAsLongAsTheOfferIsOpenAndClosingItSendsTheVanOnWithoutASecondStop) {
    ASSERT_GE(SecondsUntil([this] { return Vehicle("Van").IsWaiting(); }, 20), 0);
    Click("Farm/Vehicles/Van");
    ASSERT_TRUE(Ui().IsOpen());
    EXPECT_TRUE(Vehicle("Van").IsInteracting);
    Seconds(12);
    EXPECT_TRUE(Vehicle("Van").IsWaiting());
    EXPECT_TRUE(ButtonShown("Van"));
    BackKey();
    EXPECT_FALSE(ButtonShown("Van"));
    Frame();
    EXPECT_TRUE(Vehicle("Van").IsMoving());
    // Back before its spot, as on a looping route: it drives through this time.
    Vehicle("Van").DistanceTravelled -= 10;
    for (int i = 0; i < 60; ++i) {
        Frame();
        ASSERT_FALSE(Vehicle("Van").IsWaiting()) << "frame " << i;
    }
}

TEST_F(VehicleTripTest, ATapOnTheVanWhileItDrivesOpensNothing) {
    ASSERT_GE(SecondsUntil([this] { return VehicleOut("Van") && Vehicle("Van").DistanceTravelled > 60; }, 20), 0);
    ASSERT_TRUE(Vehicle("Van").IsMoving());
    Click("Farm/Vehicles/Van");
    EXPECT_FALSE(Ui().IsOpen());
}

}  // namespace
