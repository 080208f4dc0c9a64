/*
 * Runs the frame loop over the object tree and carries out the destruction that objects and
 * components only request. Frame walks a snapshot of the active components for Start and Update,
 * steps the routines, takes a new snapshot for LateUpdate, then raises the end-of-frame callbacks
 * and frees what was destroyed. Structure changes bump a version and mark the component list
 * stale, which also refreshes the camera cache. Stopped routines are only marked, and a sweep
 * frees them once none is being resumed.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "platform/scene/Camera.h"

namespace Tallgrass::Engine {
namespace {

// Destroy marks only the object it is called on, so its descendants are recognised by walking up
// their ancestors.
bool Doomed(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o->IsDestroyed()) return true;
    return false;
}

// `anyDoomed`: whether any object waits for destruction; without one no ancestor walk.
bool Runnable(const Component& c, bool anyDoomed) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled() && !(anyDoomed && Doomed(c.Object()));
}

}  // namespace

Scene::Scene() = default;

// Objects erase themselves from `live` when freed, and `live` is declared after `roots`, so it
// would be gone first if the roots were left to the member destructors.
Scene::~Scene() { Clear(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    StructureChanged();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    ref.parent = parent;
    if (parent) {
        parent->children.push_back(std::move(object));
        // Under an inactive parent the new object starts inactive too, so components added to it
        // are not awoken until it is activated.
        ref.activeInHierarchy = parent->activeInHierarchy;
    } else {
        roots.push_back(std::move(object));
    }
    return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != first || root->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat: when the rest of the path fails under one root, the search goes
        // on with the next.
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::CollectActive(const SceneObject& object, std::vector<Component*>& out) const {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.components)
        if (c->IsActiveAndEnabled()) out.push_back(c.get());
    for (const auto& child : object.children) CollectActive(*child, out);
}

const std::vector<Component*>& Scene::ActiveComponents() const {
    if (activeStale) {
        active.clear();
        for (const auto& root : roots) CollectActive(*root, active);
        activeStale = false;
    }
    return active;
}

void Scene::Frame(float dt) {
    deltaTime = dt;
    time += dt;
    ++frameCount;

    // Copied because Start and Update may rebuild the cached list. Components added meanwhile get
    // their Start next frame; destroyed ones stay allocated until the flush, so these pointers
    // hold.
    frameComponents = ActiveComponents();
    for (Component* c : frameComponents)
        if (!c->started && Runnable(*c, !objectsToDestroy.empty())) {
            c->started = true;
            c->Start();
        }
    for (Component* c : frameComponents)
        if (c->started && Runnable(*c, !objectsToDestroy.empty())) c->Update(dt);

    ResumeRoutines();

    // Taken again so that objects switched on by an update or routine are seen; `started` still
    // holds back components that have not had their Start.
    frameComponents = ActiveComponents();
    for (Component* c : frameComponents)
        if (c->started && Runnable(*c, !objectsToDestroy.empty())) c->LateUpdate(dt);

    LayoutPass.Raise();
    endOfFrame.Raise();
    // The swap lets a callback queue another one without disturbing the loop; it runs in the next
    // round, still in this frame.
    while (!oneShots.empty()) {
        std::vector<std::function<void()>> calls;
        calls.swap(oneShots);
        for (auto& call : calls) call();
    }
    FlushDestroyed();
}

void Scene::RequestDestroy(SceneObject& object) {
    StructureChanged();
    // Clear frees the whole tree itself, so requests made by its hooks are not queued.
    if (!clearing) objectsToDestroy.push_back(&object);
}

void Scene::RequestDestroy(Component& component) {
    StructureChanged();
    if (!clearing) componentsToDestroy.push_back(&component);
}

void Scene::FlushDestroyed() {
    // Hooks may destroy more; go on until nothing is left.
    while (!objectsToDestroy.empty() || !componentsToDestroy.empty()) {
        StructureChanged();
        std::vector<Component*> components;
        components.swap(componentsToDestroy);
        for (Component* c : components) {
            if (c->destroyed) continue;
            c->RefreshEnabledState();
            c->destroyed = true;
            if (c->awoken) c->OnDestroy();
        }
        std::vector<SceneObject*> objects;
        objects.swap(objectsToDestroy);
        // Components of objects that stay are freed now; the others go with their object.
        for (Component* c : components) {
            if (Doomed(c->Object())) continue;
            auto& list = c->Object().components;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        for (SceneObject* o : objects) o->RunDestroyHooks();
        // Free only the topmost doomed objects; their subtrees go with them.
        std::vector<SceneObject*> tops;
        // With A and its child B both destroyed, B's walk stops at A, so only A becomes a top. If
        // a hook has just destroyed an ancestor, the object is left for the next round and goes
        // with that ancestor.
        for (SceneObject* o : objects) {
            const SceneObject* p = o->Parent();
            while (p && !p->IsDestroyed()) p = p->Parent();
            if (!p && std::find(tops.begin(), tops.end(), o) == tops.end()) tops.push_back(o);
        }
        // Requests made by the hooks for objects about to be freed are moot.
        auto inFreed = [&tops](const SceneObject& o) {
            return std::any_of(tops.begin(), tops.end(),
                               [&o](const SceneObject* t) { return &o == t || o.IsChildOf(*t); });
        };
        std::erase_if(objectsToDestroy, [&](SceneObject* o) { return inFreed(*o); });
        std::erase_if(componentsToDestroy, [&](Component* c) { return inFreed(c->Object()); });
        for (SceneObject* o : tops) {
            // Must come before Detach, which frees the components that the routines are matched
            // against.
            StopRoutinesOfObject(*o);
            o->Detach();  // the returned owner frees it
        }
    }
    SweepRoutines();
}

void Scene::StopRoutinesOfObject(const SceneObject& object) {
    for (const auto& c : object.components) StopRoutinesOf(c.get());
    for (const auto& child : object.children) StopRoutinesOfObject(*child);
}

// Runs the routine at once up to its first wait, so it may already be finished and freed when the
// id is returned. An empty or finished routine gives 0.
RoutineHandle Scene::StartRoutine(Routine routine, Component* owner) {
    if (routine.Done()) return 0;
    Routine::Handle handle = routine.Release();
    // Set before the first step because WaitSeconds adds the scene time to its delay: 2 seconds
    // awaited at time 10 resume once the time reaches 12.
    handle.promise().sceneTime = &time;
    const RoutineHandle id = nextRoutine++;
    // The recorded frame keeps a NextFrame wait from resuming in the same frame when the routine
    // was started during Start or Update.
    routines.push_back(RunningRoutine{id, handle, owner, false, frameCount});
    StepRoutine(routines.size() - 1);
    SweepRoutines();
    return id;
}

void Scene::StopRoutine(RoutineHandle id) {
    for (auto& r : routines)
        if (r.id == id) r.stopped = true;
    SweepRoutines();
}

void Scene::StopRoutinesOf(const Component* owner) {
    if (!owner) return;
    for (auto& r : routines)
        if (r.owner == owner) r.stopped = true;
    SweepRoutines();
}

bool Scene::IsRoutineRunning(RoutineHandle id) const {
    for (const auto& r : routines)
        if (r.id == id) return !r.stopped && !r.handle.done();
    return false;
}

// Works by index because the resumed routine may start others and so reallocate the list. While
// `resuming` is above zero no sweep shifts the entries.
void Scene::StepRoutine(std::size_t index) {
    Routine::Handle handle = routines[index].handle;
    ++resuming;
    handle.resume();
    --resuming;
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine stopped: ") + e.what());
        } catch (...) {
            Log::Error("A routine stopped");
        }
        handle.promise().error = nullptr;
        routines[index].stopped = true;
    }
}

void Scene::ResumeRoutines() {
    // Routines started during this pass lie beyond `count`; they have already run their first step
    // and wait for the next frame.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& r = routines[i];
        if (r.stopped || r.handle.done()) continue;
        const RoutineWait& wait = r.handle.promise().wait;
        bool due = false;
        switch (wait.kind) {
            case RoutineWait::Kind::Frame: due = r.startFrame != frameCount; break;
            case RoutineWait::Kind::Seconds: due = time >= wait.seconds; break;
            case RoutineWait::Kind::Condition: due = !wait.condition || wait.condition(); break;
        }
        if (due) StepRoutine(i);
    }
    SweepRoutines();
}

void Scene::SweepRoutines() {
    // A routine may stop itself or others while it runs. Its frame must not be destroyed before it
    // suspends, so marked entries stay until a later sweep.
    if (resuming > 0) return;
    std::erase_if(routines, [](RunningRoutine& r) {
        if (!r.stopped && !r.handle.done()) return false;
        r.handle.destroy();
        return true;
    });
}

Camera* Scene::MainCamera() const {
    if (camerasVersion != structureVersion || activeStale) {
        cameras.clear();
        for (Component* c : ActiveComponents())
            if (auto* camera = ComponentAs<Camera>(c)) cameras.push_back(camera);
        camerasVersion = structureVersion;
    }
    Camera* first = nullptr;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        // The tag is read on each call, since changing it does not count as a structure change.
        if (camera->Object().tag == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

void Scene::Clear() {
    StructureChanged();
    clearing = true;
    // Hooks run while the whole tree still exists; the routines are then destroyed before the
    // objects they may refer to.
    for (const auto& root : roots) root->RunDestroyHooks();
    for (auto& r : routines) r.stopped = true;
    resuming = 0;
    SweepRoutines();
    roots.clear();
    objectsToDestroy.clear();
    componentsToDestroy.clear();
    oneShots.clear();
    // A hook may have rebuilt the component list, which would now point to freed components.
    StructureChanged();
    clearing = false;
}

}  // namespace Tallgrass::Engine
