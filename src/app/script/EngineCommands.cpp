/*
 * Lets a script list the UI, save a screenshot and resize the window, and supplies the helpers
 * that other commands use to reach the engine, find objects by path and run frames. Commands get
 * the application through EngineOf, which throws when the session has none, while the state writer
 * simply leaves its part out. Path lookup tries the exact path first and then a unique ending.
 */
#include <optional>
#include <string>
#include <vector>

#include "app/script/CommandTable.h"
#include "app/script/ElementView.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "app/script/UiListing.h"
#include "platform/app/Application.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

void Ui(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 1, "ui [all]");
    // ExpectArgs only limits the count, so the word is checked here. After that, having an
    // argument at all means `all`.
    if (!args.empty() && args[0] != "all") throw ScriptError("usage: ui [all]");
    context.Print(UiListing(EngineOf(context), !args.empty()));
}

void Screenshot(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "screenshot FILE");
    // Tested before the engine is asked for, so a run without outside effects gets this refusal
    // even when no engine is open.
    if (!context.Limits().outsideEffects) return context.Refuse("this run writes no screenshots");
    if (!EngineOf(context).Screenshot(args[0])) context.Refuse("cannot write the screenshot " + Quoted(args[0]));
}

void Resize(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "resize W H");
    const long long w = ParseInteger(args[0], "W"), h = ParseInteger(args[1], "H");
    // The bounds also keep the casts exact, since a float holds each whole number up to 8192.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) throw ScriptError("W and H must be from 16 to 8192 pixels");
    EngineOf(context).Resize({static_cast<float>(w), static_cast<float>(h)});
    // The layout follows at the next frame, as after a window manager's resize.
    RunEngineFrames(context, 1);
}

void WriteWindowState(ScriptContext& context, nlohmann::ordered_json& state) {
    const Engine::Application* app = context.Session().GetEngine();
    // The `window` key is then missing altogether, not null.
    if (!app) return;
    // Each inner pair begins with a string, so nlohmann::json builds an object here and not an
    // array of arrays.
    state["window"] = {{"width", static_cast<int>(app->WindowSize().x)},
                       {"height", static_cast<int>(app->WindowSize().y)},
                       {"fullscreen", app->IsFullscreen()}};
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
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active
    // either.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    const std::string path = object.Path();
    // The strict size test keeps the index of the character before the tail from wrapping below
    // zero. That character must be a slash: for "btnPlant", "Row/btnPlant" has one at index 3 and
    // matches, while "Row/xbtnPlant" has an x at index 4 and does not.
    if (path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
        path[path.size() - tail.size() - 1] == '/')
        found.push_back(const_cast<SceneObject*>(&object));
    for (const auto& child : object.Children()) CollectByTail(*child, tail, found);
}

}  // namespace

SceneObject* FindByPath(Engine::Application& app, const std::string& path) {
    // An exact hit wins even if other paths end the same way, and it is not tested for being
    // active here; callers such as WindowRectOfPath do that themselves.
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

// A missing object, an inactive one and one without a rectangle all give nullopt, but an ambiguous
// path still throws from FindByPath.
std::optional<Engine::Rect> WindowRectOfPath(Engine::Application& app, const std::string& path) {
    SceneObject* object = FindByPath(app, path);
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    return app.WindowRectOf(*object);
}

void RunEngineFrames(ScriptContext& context, int count, float deltaTime) {
    for (int i = 0; i < count; ++i) context.Frame(deltaTime);
}

void RegisterEngineCommands(CommandTable& table) {
    table.Add("ui",
              {"ui [all]",
               "one JSON line: every UI element and tappable object that draws something, with its path, window "
               "rectangle, text, whether it is interactable and what covers its centre (`coveredBy`); what is "
               "outside the window or scrolled out of view is marked `\"visible\": false`; `all` adds the elements "
               "that draw nothing"},
              Ui);
    table.Add("screenshot", {"screenshot FILE", "draws the frame and writes it (`.png`, or `.bmp`)"}, Screenshot);
    table.Add("resize", {"resize W H", "the window takes a new size in pixels; the layout follows"}, Resize);
    table.AddStateWriter(WriteWindowState);
}

}  // namespace Tallgrass::App
