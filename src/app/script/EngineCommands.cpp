#include <optional>
#include <string>
#include <vector>

#include "app/script/CommandTable.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "app/script/UiListing.h"
#include "platform/app/Application.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

void Ui(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 0, "ui");
    context.Print(UiListing(EngineOf(context)));
}

void Screenshot(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "screenshot FILE");
    if (!EngineOf(context).Screenshot(args[0])) context.Refuse("cannot write the screenshot " + args[0]);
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
    for (int i = 0; i < count; ++i) context.Session().Frame(deltaTime);
}

void RegisterEngineCommands(CommandTable& table) {
    table.Add("ui", Ui);
    table.Add("screenshot", Screenshot);
}

}  // namespace Tallgrass::App
