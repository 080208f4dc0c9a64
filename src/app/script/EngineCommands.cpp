#include <optional>
#include <string>
#include <vector>

#include "app/script/CommandTable.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "platform/app/Application.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/IPickable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

nlohmann::ordered_json RectJson(const Engine::Rect& r) {
    auto round1 = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return nlohmann::ordered_json::array({round1(r.x), round1(r.y), round1(r.width), round1(r.height)});
}

void ListUI(Engine::Application& app, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (const auto* canvas = object.GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled()) return;
    if (object.GetComponent<Engine::RectTransform>()) {
        if (auto rect = app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::Text>(); text && text->Enabled()) element["text"] = text->text;
            if (const auto* button = object.GetComponent<Engine::Button>()) element["interactable"] = button->IsInteractable();
            out.push_back(std::move(element));
        }
    }
    for (const auto& child : object.Children()) ListUI(app, *child, out);
}

void ListPickables(Engine::Application& app, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    bool pickable = false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<const Engine::IPickable*>(c.get())) pickable = true;
    if (pickable)
        if (auto rect = app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::TextRenderer>(); text && text->Enabled())
                element["text"] = text->text;
            out.push_back(std::move(element));
        }
    for (const auto& child : object.Children()) ListPickables(app, *child, out);
}

void Ui(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "ui");
    Engine::Application& app = EngineOf(context);
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Engine::Canvas* canvas : Engine::CanvasesInDrawOrder(app.GetScene())) ListUI(app, canvas->Object(), elements);
    for (const auto& root : app.GetScene().Roots()) ListPickables(app, *root, elements);
    nlohmann::ordered_json line;
    line["elements"] = std::move(elements);
    context.Print(line);
}

void Screenshot(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "screenshot FILE");
    if (!context.Limits().outsideEffects) return context.Refuse("this run writes no screenshots");
    if (!EngineOf(context).Screenshot(args[0])) context.Refuse("cannot write the screenshot " + Quoted(args[0]));
}

}  // namespace

Engine::Application& EngineOf(ScriptContext& context) {
    Engine::Application* app = context.Session().GetEngine();
    if (!app) throw ScriptError("this command needs the engine, which this session has not opened");
    return *app;
}

namespace {

// Every active object whose path ends with "/" + `tail`, the whole path in scene order.
void CollectByTail(const SceneObject& object, const std::string& tail, std::vector<SceneObject*>& found) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    const std::string path = object.Path();
    if (path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
        path[path.size() - tail.size() - 1] == '/')
        found.push_back(const_cast<SceneObject*>(&object));
    for (const auto& child : object.Children()) CollectByTail(*child, tail, found);
}

}  // namespace

SceneObject* FindByPath(Engine::Application& app, const std::string& path) {
    if (SceneObject* exact = app.GetScene().Find(path)) return exact;
    // A shorter path names the one object it ends: "btnPlant", "PlantPanel/btnClose".
    std::vector<SceneObject*> found;
    for (const auto& root : app.GetScene().Roots()) CollectByTail(*root, path, found);
    if (found.size() > 1) {
        std::string all;
        for (const SceneObject* object : found) all += (all.empty() ? "" : ", ") + object->Path();
        throw ScriptError("\"" + path + "\" could be any of " + all);
    }
    return found.empty() ? nullptr : found.front();
}

std::optional<Engine::Rect> WindowRectOfPath(Engine::Application& app, const std::string& path) {
    SceneObject* object = FindByPath(app, path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    return app.WindowRectOf(*object);
}

void RunEngineFrames(ScriptContext& context, int count, float deltaTime) {
    for (int i = 0; i < count; ++i) context.Frame(deltaTime);
}

void RegisterEngineCommands(CommandTable& table) {
    table.Add("ui", Ui);
    table.Add("screenshot", Screenshot);
}

}  // namespace Tallgrass::App
