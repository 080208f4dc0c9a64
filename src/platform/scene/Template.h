#pragma once

// Template: a function that builds an object tree, the stand-in for authored prefabs.
// Instantiate creates a fresh root object named after the template, places it, runs the
// build function on it and returns it. A TemplateLibrary keeps templates by resource
// path ("Prefabs/GeneratorPrefabs/Home/Dog") for code that loads them by name.
//
//   Template coin{"Coin", [](SceneObject& o) { o.AddComponent<SpriteRenderer>(...); }};
//   SceneObject& copy = Instantiate(coin, scene, &parent);
//   library.Add("Prefabs/Coin", coin);  library.Find("Prefabs/Coin");

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Tallgrass::Engine {

class Scene;
class SceneObject;

struct Template {
    Template() = default;
    Template(std::string templateName, std::function<void(SceneObject& root)> builder)
        : name(std::move(templateName)), build(std::move(builder)) {}

    std::string name;
    std::function<void(SceneObject& root)> build;
    // The template's own local placement, applied before build.
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

// A copy of the template under `parent` (a root when null) at the template's local placement.
SceneObject& Instantiate(const Template& tmpl, Scene& scene, SceneObject* parent = nullptr);
// A copy whose root is inactive: its components wake when it is activated (pools use it).
SceneObject& InstantiateInactive(const Template& tmpl, Scene& scene, SceneObject* parent = nullptr);
// A copy placed at a world position and rotation.
SceneObject& Instantiate(const Template& tmpl, Scene& scene, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

class TemplateLibrary {
public:
    void Add(const std::string& path, Template tmpl) { templates[path] = std::move(tmpl); }
    const Template* Find(const std::string& path) const {
        auto it = templates.find(path);
        return it == templates.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Template> templates;
};

}  // namespace Tallgrass::Engine
