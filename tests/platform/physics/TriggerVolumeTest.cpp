// A moving point and the trigger volumes it drives into.
#include "platform/physics/TriggerVolume.h"

#include <string>
#include <vector>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Engine;

class TriggerVolumeTest : public Testing::TallgrassTest {
protected:
    // Returns the names of the volumes newly entered at this position. The sensor remembers
    // between calls, so the order of calls within a test matters.
    std::vector<std::string> Sense(Vector3 position) {
        std::vector<std::string> entered;
        sensor.Sense(scene, position, [&entered](TriggerVolume& volume) { entered.push_back(volume.Object().Name()); });
        return entered;
    }

    Scene scene;
    TriggerSensor sensor;
};

TEST_F(TriggerVolumeTest, APointEntersAVolumeOnceUntilItHasLeftItAndATurnedVolumeTurnsItsBox) {
    SceneObject& spot = scene.CreateObject("Spot");
    spot.GetTransform().localPosition = {10, 0, 0};
    // Thin along its own z, which the turn lays along world x.
    spot.GetTransform().localRotation = Quaternion::Euler(0, 90, 0);
    // After the turn the box covers world x 9.5 to 10.5 and z -3 to 3. Unturned it would cover x 7
    // to 13 and hold the first point, x = 8.
    spot.AddComponent<TriggerVolume>(Vector3{}, Vector3{6, 2, 1});
    EXPECT_TRUE(Sense({8, 0, 0}).empty());
    EXPECT_EQ(Sense({9.6f, 0, 2.5f}), std::vector<std::string>{"Spot"});
    EXPECT_TRUE(Sense({10, 0, 0}).empty());
    EXPECT_TRUE(Sense({11, 0, 0}).empty());
    EXPECT_EQ(Sense({10.2f, 0, 0}), std::vector<std::string>{"Spot"});
    // Sensing while the volume is inactive counts as having left it, so the same point enters
    // again once it is active.
    spot.SetActive(false);
    EXPECT_TRUE(Sense({10, 0, 0}).empty());
    spot.SetActive(true);
    EXPECT_EQ(Sense({10, 0, 0}), std::vector<std::string>{"Spot"});
    // Clearing forgets the volumes the point is in, so staying put reports an entry again.
    sensor.Clear();
    EXPECT_EQ(Sense({10, 0, 0}), std::vector<std::string>{"Spot"});
}

TEST_F(TriggerVolumeTest, VolumesOfAnotherSceneAreNotSensed) {
    Scene other;
    // This box surrounds the origin, so only the scene keeps the point from entering it.
    other.CreateObject("Elsewhere").AddComponent<TriggerVolume>(Vector3{}, Vector3{4, 4, 4});
    EXPECT_TRUE(Sense({0, 0, 0}).empty());
}

}  // namespace
