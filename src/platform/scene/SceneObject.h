#pragma once

// SceneObject: a node of the scene graph: a name, a parent, ordered children, an active
// flag, a Transform and components. Objects are owned by their parent (roots by the
// Scene); create them through Scene::CreateObject or CreateChild, destroy them with
// Destroy() (deferred to the end of the frame).
//
//   SceneObject& pen = scene.CreateObject("Pen");
//   auto& view = pen.AddComponent<PenView>(args...);      // Awake (and OnEnable) run now
//   pen.CreateChild("Label").AddComponent<Text>();
//   pen.GetComponent<PenView>(); pen.GetComponentInChildren<Text>();
//   pen.GetComponentsInChildren<Text>();                    // scene order: depth first
//   pen.Find("Label/Icon");  pen.Path();                    // names joined by "/"
//   pen.SetActive(false);  pen.ActiveSelf();  pen.ActiveInHierarchy();
//   pen.SetParent(&other, /*keepWorldPosition*/ true);  pen.SetSiblingIndex(0);

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Tallgrass::Engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Free-form tag ("Player", "CameraBound", ...) and a layer number for ray queries.
    std::string tag;
    int layer = 0;

    Scene& GetScene() const { return scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    // Hierarchy.
    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject& Child(std::size_t index) const { return *children.at(index); }
    SceneObject& CreateChild(std::string childName);
    // Moves this object under `newParent` (nullptr: a root), at the end of its children.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = true);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    bool IsChildOf(const SceneObject& ancestor) const;
    // A descendant by relative path ("Panel/Button"); nullptr when there is none.
    SceneObject* Find(std::string_view path) const;
    // Names from the root down, joined by "/".
    std::string Path() const;

    // Activation.
    void SetActive(bool value);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (!c->destroyed)
                if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (!c->destroyed)
                if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first in child order. Inactive
    // objects are skipped unless asked for.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Destroys this object and its subtree at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyRequested; }

private:
    friend class Scene;
    friend class Component;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (!c->destroyed)
                if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    std::unique_ptr<SceneObject> Detach();
    void RunDestroyHooks();

    Scene& scene;
    std::string name;
    Transform transform{*this};
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyRequested = false;
};

}  // namespace Tallgrass::Engine
