/*
 * Keeps an object's place in the tree, its active state and the life cycle of its components in
 * step. An object is active in the hierarchy when its own flag and its parent's hierarchy flag are
 * both set; a change runs down the subtree and wakes components on their first activation. The
 * parent's child list or the scene's roots own the object, and Detach takes it out of either.
 * Destroy only marks and queues, and the scene later runs the hooks and frees it.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace Tallgrass::Engine {

SceneObject::SceneObject(Scene& owner, std::string objectName) : scene(owner), name(std::move(objectName)) {
    scene.live.insert(this);
}

SceneObject::~SceneObject() {
    // Children first, then the components, while the object is still known.
    children.clear();
    components.clear();
    scene.live.erase(this);
}

SceneObject& SceneObject::CreateChild(std::string childName) { return scene.CreateObject(std::move(childName), this); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object = this;
    scene.StructureChanged();
    // Stored before Awake, so the hook can already find the component through its object. On an
    // inactive object Awake waits for the activation.
    components.push_back(std::move(component));
    if (activeInHierarchy) {
        c->awoken = true;
        c->Awake();
    }
    // Awake may have destroyed the component, which must then not be enabled.
    if (!c->destroyRequested) c->RefreshEnabledState();
}

void SceneObject::SetActive(bool value) {
    // Layout groups skip inactive children even when the hierarchy flag stays the same.
    if (value != activeSelf) scene.StructureChanged();
    activeSelf = value;
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf;
    // Children depend on their ancestors only through this flag, so an unchanged value ends the
    // walk.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    scene.StructureChanged();
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed) continue;
        if (now && !c->awoken) {
            c->awoken = true;
            c->Awake();
        }
        c->RefreshEnabledState();
    }
    // Passes the field and not `now`, because a hook above may have switched this object again.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(activeInHierarchy);
}

// Hands ownership to the caller, so dropping the result frees the object and its subtree. It
// relies on the object being in its parent's list or the roots.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = parent ? parent->children : scene.roots;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent) return;
    // Moving an object under itself or a descendant would make the subtree own itself, so the call
    // does nothing.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // World values depend on the old parent and must be read before Detach.
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    scene.StructureChanged();
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    (newParent ? newParent->children : scene.roots).push_back(std::move(self));
    if (keepWorldPosition) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        const Vector3 parentScale = newParent ? newParent->transform.LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local scale 3; a parent scale of 0 keeps
        // the world value.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        transform.localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                divide(scale.z, parentScale.z)};
    }
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : true);
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene.roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& list = parent ? parent->children : scene.roots;
    const std::size_t from = SiblingIndex();
    // An index past the end means last place. It counts positions after the removal: in A, B, C,
    // moving A to 1 gives B, A, C.
    index = std::min(index, list.size() - 1);
    if (index != from) scene.StructureChanged();
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void SceneObject::SetAsLastSibling() {
    const auto& list = parent ? parent->children : scene.roots;
    SetSiblingIndex(list.size() - 1);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent; p; p = p->parent)
        if (p == &ancestor) return true;
    return false;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "Panel//Button" equals "Panel/Button" and an empty path
        // yields this object. The first live child with a matching name is final; a later namesake
        // is not tried.
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == part && !child->destroyRequested) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::Destroy() {
    // Queues the object only once, however often it is called.
    if (destroyRequested) return;
    destroyRequested = true;
    scene.RequestDestroy(*this);
}

void SceneObject::RunDestroyHooks() {
    // Children finish before their parent's components. The `destroyed` flag gives each component
    // one OnDestroy even if its object and an ancestor were both destroyed, and components that
    // never woke get none.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->RunDestroyHooks();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed) continue;
        c->destroyRequested = true;
        c->RefreshEnabledState();
        c->destroyed = true;
        if (c->awoken) c->OnDestroy();
    }
}

}  // namespace Tallgrass::Engine
