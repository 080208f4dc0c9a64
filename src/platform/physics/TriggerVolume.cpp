/*
 * Keeps one list of enabled trigger boxes for the whole program and tests points against them.
 * Volumes add and remove themselves through OnEnable and OnDisable; a sensor compares that list
 * with its own memory to tell a new entry from a continued stay.
 */
#include "platform/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Tallgrass::Engine {
namespace {

// A local static is built on first use, so the list exists however early a volume is enabled.
std::vector<TriggerVolume*>& EnabledVolumes() {
    static std::vector<TriggerVolume*> volumes;
    return volumes;
}

}  // namespace

// Points on a face count as inside: with size.x = 2, local x from -1 to 1 is held.
bool TriggerVolume::Contains(Vector3 worldPoint) const {
    const Vector3 local = GetTransform().InverseTransformPoint(worldPoint) - center;
    return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2 && std::fabs(local.z) <= size.z / 2;
}

const std::vector<TriggerVolume*>& TriggerVolume::Enabled() { return EnabledVolumes(); }

void TriggerVolume::OnEnable() { EnabledVolumes().push_back(this); }

void TriggerVolume::OnDisable() { std::erase(EnabledVolumes(), this); }

bool TriggerSensor::IsInside(const TriggerVolume* volume) const {
    return std::find(inside.begin(), inside.end(), volume) != inside.end();
}

void TriggerSensor::Leave(const TriggerVolume* volume) { std::erase(inside, volume); }

// Remembered volumes are matched by address and not read through. One that is disabled during a
// Sense call and enabled later counts as newly entered.
void TriggerSensor::ForgetDisabled() {
    const auto& enabled = TriggerVolume::Enabled();
    std::erase_if(inside, [&enabled](const TriggerVolume* volume) {
        return std::find(enabled.begin(), enabled.end(), volume) == enabled.end();
    });
}

}  // namespace Tallgrass::Engine
