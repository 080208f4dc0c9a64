/*
 * Links a component to its object's scene, which runs its routines and carries out its
 * destruction. RefreshEnabledState compares the wanted state with `enabledCalled`, so OnEnable and
 * OnDisable alternate however often it is called.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

Transform& Component::GetTransform() const { return object->GetTransform(); }

Scene& Component::GetScene() const { return object->GetScene(); }

void Component::KeepAnimating() { GetScene().KeepAnimating(); }

void Component::SetEnabled(bool value) {
    if (value != enabled && object) GetScene().StructureChanged();
    enabled = value;
    RefreshEnabledState();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && object && object->ActiveInHierarchy();
}

void Component::RefreshEnabledState() {
    const bool should = enabled && !destroyed && !destroyRequested && object->ActiveInHierarchy();
    if (should && !enabledCalled) {
        // Recorded before the hook runs, so a SetEnabled call inside OnEnable sees the current
        // state and doesn't enter it twice.
        enabledCalled = true;
        OnEnable();
    } else if (!should && enabledCalled) {
        enabledCalled = false;
        GetScene().StopRoutinesOf(this);
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive or disabled component starts nothing and gets handle 0.
    if (!IsActiveAndEnabled()) return 0;
    return GetScene().StartRoutine(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { GetScene().StopRoutine(handle); }

void Component::StopAllRoutines() { GetScene().StopRoutinesOf(this); }

void Component::Destroy() {
    // Repeated calls reach the scene only once.
    if (destroyRequested) return;
    destroyRequested = true;
    GetScene().RequestDestroy(*this);
}

}  // namespace Tallgrass::Engine
