#pragma once

// Component: the base of everything attached to a scene object.
//
// The contract every component keeps: update changes state; draw only reads it. Update,
// LateUpdate and the lifecycle hooks may change anything; a component's Draw (on the
// renderers and UI graphics) must not change the scene, so a frame renders what the
// frame's updates left behind, and a second render of the same frame gives the same
// picture.
//
// Lifecycle, in this order:
//   Awake()          once, when the component is added to an active object (or when its
//                    object first becomes active in the hierarchy)
//   OnEnable()       every time it becomes active and enabled
//   Start()          once, before its first Update
//   Update(dt)       every frame, in scene order (depth first, in child order)
//   LateUpdate(dt)   every frame, after every Update of the frame
//   OnDisable()      when it stops being active and enabled (also before destruction)
//   OnDestroy()      once, when its object or the component is destroyed; destruction is
//                    deferred to the end of the frame, so a component may destroy itself
//                    or others in the middle of an update safely.
//
// Routines (coroutines) started through StartRoutine belong to the component: they stop
// when it is disabled or destroyed.

#include <string>
#include <vector>

#include "platform/scene/Routine.h"

namespace Tallgrass::Engine {

class SceneObject;
class Scene;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    // A disabled component gets no Update and no pointer events; its object stays.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; its first step runs at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyRequested; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroyRequested = false;
    bool destroyed = false;

    void RefreshEnabledState();
};

}  // namespace Tallgrass::Engine
