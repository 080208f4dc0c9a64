#include <optional>
#include <string>
#include <vector>

#include "app/script/CommandTable.h"
#include "app/script/ElementView.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "platform/app/Application.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/IPickable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PageScrollView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

nlohmann::ordered_json RectJson(const Engine::Rect& r) {
    auto round1 = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return nlohmann::ordered_json::array({round1(r.x), round1(r.y), round1(r.width), round1(r.height)});
}

// One listing of `ui`: every element that draws something (itself or below it), and
// with `all` every element; what cannot be seen is marked "visible": false.
struct Listing {
    Engine::Application& app;
    bool all;
    Engine::Rect window;
};

struct Listed {
    bool draws = false;    // something in the subtree shows
    bool visible = false;  // ... and the window shows it
};

bool DrawsItself(const SceneObject& object) {
    for (const auto& c : object.Components())
        if (const auto* g = Engine::ComponentAs<Engine::Graphic>(c.get()); g && !c->IsDestroyed() && g->Enabled())
            if (g->ShowsSomething()) return true;
    return false;
}

// Where a tap at its centre would go instead, for what takes taps and can be seen there.
void MarkCover(Engine::Application& app, const SceneObject& object, const Engine::Rect& rect, const Engine::Rect& shown,
               nlohmann::ordered_json& element) {
    const Engine::Vector2 centre = rect.Center();
    if (!shown.Contains(centre)) return;
    if (const SceneObject* cover = CoverAt(app, object, centre)) element["coveredBy"] = cover->Path();
}

Listed ListUI(Listing& listing, const SceneObject& object, const std::optional<Engine::Rect>& clip, float alpha,
              nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return {};
    if (const auto* canvas = object.GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled()) return {};
    for (const Engine::CanvasGroup* group : object.GetComponents<Engine::CanvasGroup>())
        if (group->Enabled()) alpha *= group->alpha;
    const bool seen = alpha > 0.001f;
    std::optional<Engine::Rect> rect;
    if (object.GetComponent<Engine::RectTransform>()) rect = listing.app.WindowRectOf(object);
    // The part of it inside the window and every scroll view above it.
    const Engine::Rect frame = clip ? *clip : listing.window;
    const bool inFrame = rect && Touches(*rect, frame);
    std::optional<Engine::Rect> childClip = clip;
    if (rect && (object.GetComponent<Engine::ScrollRect>() || object.GetComponent<Engine::PageScrollView>()))
        childClip = frame.Intersect(*rect);

    Listed result;
    result.draws = seen && DrawsItself(object);
    result.visible = result.draws && inFrame;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : object.Children()) {
        const Listed below = ListUI(listing, *child, childClip, alpha, children);
        result.draws = result.draws || below.draws;
        result.visible = result.visible || (below.visible && inFrame);
    }
    if (rect && (result.draws || listing.all)) {
        nlohmann::ordered_json element;
        element["path"] = object.Path();
        element["rect"] = RectJson(*rect);
        if (const auto* text = object.GetComponent<Engine::Text>(); text && text->Enabled()) element["text"] = text->text;
        if (const auto* button = object.GetComponent<Engine::Button>()) {
            element["interactable"] = button->IsInteractable();
            if (result.visible) MarkCover(listing.app, object, *rect, frame.Intersect(*rect), element);
        }
        if (!result.visible) element["visible"] = false;
        out.push_back(std::move(element));
    }
    for (auto& child : children) out.push_back(std::move(child));
    return result;
}

// Whether anything of the world is drawn at or below `object` (a bounds box is not).
bool WorldDraws(const SceneObject& object) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && Engine::ComponentAs<Engine::Renderer>(c.get())) return true;
    for (const auto& child : object.Children())
        if (WorldDraws(*child)) return true;
    return false;
}

void ListPickables(Listing& listing, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    bool pickable = false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<const Engine::IPickable*>(c.get())) pickable = true;
    if (pickable && (listing.all || WorldDraws(object)))
        if (auto rect = listing.app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::TextRenderer>(); text && text->Enabled())
                element["text"] = text->text;
            if (Touches(*rect, listing.window))
                MarkCover(listing.app, object, *rect, listing.window.Intersect(*rect), element);
            else
                element["visible"] = false;
            out.push_back(std::move(element));
        }
    for (const auto& child : object.Children()) ListPickables(listing, *child, out);
}

void Ui(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 0, 1, "ui [all]");
    if (!args.empty() && args[0] != "all") throw ScriptError("usage: ui [all]");
    Engine::Application& app = EngineOf(context);
    Listing listing{app, !args.empty(), WindowBounds(app)};
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Engine::Canvas* canvas : Engine::CanvasesInDrawOrder(app.GetScene()))
        ListUI(listing, canvas->Object(), std::nullopt, 1, elements);
    for (const auto& root : app.GetScene().Roots()) ListPickables(listing, *root, elements);
    nlohmann::ordered_json line;
    line["elements"] = std::move(elements);
    context.Print(line);
}

void Screenshot(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "screenshot FILE");
    if (!context.Limits().outsideEffects) return context.Refuse("this run writes no screenshots");
    if (!EngineOf(context).Screenshot(args[0])) context.Refuse("cannot write the screenshot " + Quoted(args[0]));
}

void Resize(ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "resize W H");
    const long long w = ParseInteger(args[0], "W"), h = ParseInteger(args[1], "H");
    if (w < 16 || h < 16 || w > 8192 || h > 8192) throw ScriptError("W and H must be from 16 to 8192 pixels");
    EngineOf(context).Resize({static_cast<float>(w), static_cast<float>(h)});
    // The layout follows at the next frame, as after a window manager's resize.
    RunEngineFrames(context, 1);
}

void WriteWindowState(ScriptContext& context, nlohmann::ordered_json& state) {
    const Engine::Application* app = context.Session().GetEngine();
    if (!app) return;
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
