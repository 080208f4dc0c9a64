#pragma once

// Scene: the roots of the scene graph and the frame loop.
//
//   Scene scene;
//   SceneObject& root = scene.CreateObject("Game");
//   scene.Frame(dt);   // Start of new components, Update, routines, LateUpdate,
//                      // layout, end-of-frame callbacks, deferred destruction
//   scene.OnEndOfFrame([]{ ... });                 // every frame, after the late updates
//   scene.StartRoutine(Wander());                  // a routine owned by the scene
//   scene.Find("Canvas/Panel/btnPlant");           // by path from a root
//   scene.MainCamera();
//
// Everything runs on the main thread. Objects and components destroyed during a frame
// stay valid (but are skipped) until its end.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace Tallgrass::Engine {

class Camera;
class Component;

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    SceneObject* Find(std::string_view path) const;

    // One frame of `deltaTime` seconds.
    void Frame(float deltaTime);
    // Seconds of scene time (the sum of the frames' delta times) and frames run.
    float Time() const { return time; }
    std::uint64_t FrameCount() const { return frameCount; }
    float DeltaTime() const { return deltaTime; }

    // Called every frame after the late updates, in the order added.
    Connection OnEndOfFrame(std::function<void()> callback) { return endOfFrame.Subscribe(std::move(callback)); }
    // Runs once at the end of the current frame.
    void RunAtEndOfFrame(std::function<void()> callback) { oneShots.push_back(std::move(callback)); }
    // Raised after the components' late updates, before the end-of-frame callbacks: the
    // UI lays itself out here.
    Event<> LayoutPass;

    RoutineHandle StartRoutine(Routine routine, Component* owner = nullptr);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Declares that something moves on its own this frame (an animation, a tween, a
    // countdown): the window keeps drawing at the display's rate instead of resting
    // or slowing down when the player leaves it alone. Ask again every frame it moves.
    // Changes nobody declares are still seen (the window compares what it draws), but
    // after a minute without input they run at the idle rate.
    void KeepAnimating() { animatedFrame = frameCount; }
    bool Animating() const { return frameCount > 0 && animatedFrame == frameCount; }

    // The enabled camera tagged "MainCamera", else the first enabled camera; may be null.
    Camera* MainCamera() const;
    // What the renderer clears the world to.
    Color background = Color::Rgb(126, 200, 80);
    // How much larger than designed every text is drawn (the player's text size); texts
    // that would overflow their boxes shrink back to fit them.
    float textScale = 1;

    // Every active and enabled component in scene order (depth first, child order). The
    // list is kept between frames and rebuilt only after the structure changed, so hold
    // it only while nothing is created, destroyed, moved, activated or enabled.
    const std::vector<Component*>& ActiveComponents() const;
    // Counts changes of the structure: objects created, destroyed, reparented or
    // reordered, active flags and enabled flags switched, components added or removed.
    // Caches built from the tree (a canvas's layout groups) compare it to stay valid.
    std::uint64_t StructureVersion() const { return structureVersion; }
    void StructureChanged() {
        ++structureVersion;
        activeStale = true;
    }

    // Whether `object` still exists (not yet freed). Holders of plain pointers across
    // frames check this.
    bool IsAlive(const SceneObject* object) const { return live.count(object) != 0; }

    // Destroys everything now (the scene's end): OnDisable and OnDestroy of every component.
    void Clear();

private:
    friend class SceneObject;
    friend class Component;

    struct RunningRoutine {
        RoutineHandle id;
        Routine::Handle handle;
        const Component* owner;
        bool stopped = false;
        std::uint64_t startFrame = 0;
    };

    void RequestDestroy(SceneObject& object);
    void RequestDestroy(Component& component);
    void FlushDestroyed();
    void ResumeRoutines();
    void StepRoutine(std::size_t index);
    void SweepRoutines();
    void StopRoutinesOfObject(const SceneObject& object);
    void CollectActive(const SceneObject& object, std::vector<Component*>& out) const;

    std::vector<std::unique_ptr<SceneObject>> roots;
    mutable std::vector<Component*> active;
    mutable bool activeStale = true;
    std::uint64_t structureVersion = 0;
    mutable std::vector<Camera*> cameras;
    mutable std::uint64_t camerasVersion = ~std::uint64_t{0};
    // The frame's own copy: updates may change the structure while it is walked.
    std::vector<Component*> frameComponents;
    std::unordered_set<const SceneObject*> live;
    std::vector<SceneObject*> objectsToDestroy;
    std::vector<Component*> componentsToDestroy;
    std::vector<RunningRoutine> routines;
    RoutineHandle nextRoutine = 1;
    Event<> endOfFrame;
    std::vector<std::function<void()>> oneShots;
    float time = 0;
    float deltaTime = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t animatedFrame = 0;
    bool clearing = false;
    int resuming = 0;
};

}  // namespace Tallgrass::Engine
