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

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Routine.h"

namespace Tallgrass::Engine {

// The engine's own base classes that the frame looks up on every object. A component
// carries the bits of the bases it derives from, so GetComponent<Graphic>() and the
// renderer find them with a bit test instead of a dynamic_cast. A base that takes part
// declares `using KindClass = Itself;` and `static constexpr ComponentKind Kind`.
enum class ComponentKind : std::uint32_t {
    RectTransform = 1u << 0,
    Canvas = 1u << 1,
    CanvasGroup = 1u << 2,
    Graphic = 1u << 3,
    ScrollRect = 1u << 4,
    PageScrollView = 1u << 5,
    LayoutGroup = 1u << 6,
    Renderer = 1u << 7,
    Camera = 1u << 8,
};

template <typename T>
concept KindTagged = requires { typename T::KindClass; } && std::is_same_v<typename T::KindClass, std::remove_cv_t<T>>;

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

    bool Is(ComponentKind kind) const { return (kinds & static_cast<std::uint32_t>(kind)) != 0; }

protected:
    void AddKind(ComponentKind kind) { kinds |= static_cast<std::uint32_t>(kind); }
    // This frame shows movement of this component's own (see Scene::KeepAnimating).
    void KeepAnimating();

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
    std::uint32_t kinds = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran and OnDisable has not
    bool destroyRequested = false;
    bool destroyed = false;

    void RefreshEnabledState();
};

// `component` as a T, or null: a bit test for the engine's tagged bases, else dynamic_cast.
template <typename T>
T* ComponentAs(Component* component) {
    if constexpr (KindTagged<T>)
        return component->Is(T::Kind) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

}  // namespace Tallgrass::Engine
