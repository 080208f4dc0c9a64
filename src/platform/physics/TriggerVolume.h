#pragma once

// TriggerVolume: a box that notices what moves into it (a vehicle's waiting spot).
// `center` and `size` are in its object's own space, so it turns with the object. Ray
// queries never see it; a moving object asks a TriggerSensor which volumes it entered.
//
//   spot.AddComponent<TriggerVolume>(Vector3{}, Vector3{2, 2, 6});  spot.tag = "Stop";
//   sensor.Sense(scene, vehicle.Position(), [](TriggerVolume& v) { ... v.Object().tag ... });

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class Scene;

class TriggerVolume : public Component {
public:
    TriggerVolume() = default;
    TriggerVolume(Vector3 boxCenter, Vector3 boxSize) : center(boxCenter), size(boxSize) {}

    Vector3 center;
    Vector3 size = Vector3::One();

    bool Contains(Vector3 worldPoint) const;

    // Every enabled volume of every scene, in the order they were enabled.
    static const std::vector<TriggerVolume*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// What a moving point has entered: it remembers which volumes held it at the last call.
class TriggerSensor {
public:
    // A point stands in a few volumes at most: room for them is made up front, not
    // in the frame it first drives into one.
    TriggerSensor() { inside.reserve(4); }

    // Calls `entered` for each enabled volume of `scene` that holds `position` now and did
    // not at the previous call.
    template <typename Entered>
    void Sense(const Scene& scene, Vector3 position, Entered&& entered) {
        ForgetDisabled();
        for (TriggerVolume* volume : TriggerVolume::Enabled()) {
            if (&volume->GetScene() != &scene) continue;
            const bool holds = volume->Contains(position);
            const bool held = IsInside(volume);
            if (holds && !held) {
                inside.push_back(volume);
                entered(*volume);
            } else if (!holds && held) {
                Leave(volume);
            }
        }
    }
    // Forgets every volume, as if the point had just appeared.
    void Clear() { inside.clear(); }

private:
    bool IsInside(const TriggerVolume* volume) const;
    void Leave(const TriggerVolume* volume);
    void ForgetDisabled();

    std::vector<const TriggerVolume*> inside;
};

}  // namespace Tallgrass::Engine
