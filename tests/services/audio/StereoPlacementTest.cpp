#include <algorithm>

#include "common/TallgrassTest.h"
#include "services/audio/ISoundChannel.h"

namespace {

using Tallgrass::Services::Audio::PlacementFromViewport;

class StereoPlacementTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(StereoPlacementTest, ASoundIsPannedByWhereItIsAcrossAndFadesAwayFromTheCentre) {
    const float aspect = 1080.0f / 1920.0f;
    struct Case {
        float x, y, pan, distance;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.0f, 0.0f},               // the middle of the screen: full and centred
        {0.0f, 0.5f, -1.0f, aspect / 3.0f},     // the left edge
        {1.0f, 0.5f, 1.0f, aspect / 3.0f},      // the right edge
        {0.5f, 1.0f, 0.0f, 1.0f / 3.0f},        // the top edge
        {3.0f, 0.5f, 1.0f, 5.0f * aspect / 3.0f},  // far off to the right
        {0.5f, 10.0f, 0.0f, 1.0f},              // far away: as faint as it gets, no further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto placement = PlacementFromViewport(c.x, c.y, aspect);
        EXPECT_FLOAT_EQ(placement.pan, c.pan);
        EXPECT_NEAR(placement.distance, std::min(c.distance, 1.0f), 1e-5f);
    }
}

}  // namespace
