/*
 * Makes an object from a template in a fixed order: create it, deactivate it if asked, place it,
 * then run the build function, which therefore sees the active state and the template's local
 * placement.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Scene.h"

namespace Tallgrass::Engine {

namespace {

SceneObject& Build(const Template& tmpl, Scene& scene, SceneObject* parent, bool active) {
    SceneObject& root = scene.CreateObject(tmpl.name, parent);
    if (!active) root.SetActive(false);
    Transform& t = root.GetTransform();
    t.localPosition = tmpl.localPosition;
    t.localRotation = tmpl.localRotation;
    t.localScale = tmpl.localScale;
    // Calling an empty std::function throws, so a template without one just gives a placed object.
    if (tmpl.build) tmpl.build(root);
    return root;
}

}  // namespace

SceneObject& Instantiate(const Template& tmpl, Scene& scene, SceneObject* parent) {
    return Build(tmpl, scene, parent, true);
}

SceneObject& InstantiateInactive(const Template& tmpl, Scene& scene, SceneObject* parent) {
    return Build(tmpl, scene, parent, false);
}

SceneObject& Instantiate(const Template& tmpl, Scene& scene, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent) {
    // The build function has already run at the template's own placement when the root is moved
    // here.
    SceneObject& root = Instantiate(tmpl, scene, parent);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return root;
}

}  // namespace Tallgrass::Engine
