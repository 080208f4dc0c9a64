#include "platform/net/SystemNetworkReachability.h"

#include "common/TallgrassTest.h"

namespace {

class SystemNetworkReachabilityTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(SystemNetworkReachabilityTest, OfflineSaysNoNetworkWhateverTheSystemHas) {
    EXPECT_FALSE(Tallgrass::Engine::SystemNetworkReachability(true).HasNetwork());
    // Whatever this machine has, asking twice gives the same answer and never throws.
    Tallgrass::Engine::SystemNetworkReachability system;
    EXPECT_EQ(system.HasNetwork(), system.HasNetwork());
}

}  // namespace
