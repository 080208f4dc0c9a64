#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "platform/app/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

// Input commands: everything goes in as SDL events the next frames consume, the road a
// player's fingers take. Positions are window pixels, origin top-left.
namespace Tallgrass::App {
namespace {

constexpr long long MaxSteps = 10000;

// One simulated mouse and set of fingers for the whole script, so a press and a later
// release are one touch.
class ScriptedInput {
public:
    Engine::InputSimulator& For(ScriptContext& context) {
        if (!simulator)
            simulator.emplace(EngineOf(context).WindowSize(), [&context] { RunEngineFrames(context, 1); });
        return *simulator;
    }

private:
    std::optional<Engine::InputSimulator> simulator;
};

using InputHandler = void (*)(Engine::InputSimulator&, ScriptContext&, const ScriptArgs&);

float Coordinate(const std::string& text, const std::string& what) {
    const double value = ParseNumber(text, what);
    if (!std::isfinite(value) || std::abs(value) > 1e6) throw ScriptError(what + " must be a window pixel, not " + Quoted(text));
    return static_cast<float>(value);
}

Engine::Vector2 Point(const ScriptArgs& args, std::size_t first) {
    return {Coordinate(args[first], "X"), Coordinate(args[first + 1], "Y")};
}

void Tap(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "tap X Y");
    input.Tap(Point(args, 0));
}

void Press(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "press X Y");
    input.Press(Point(args, 0));
}

void Release(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 2, 2, "release X Y");
    input.Release(Point(args, 0));
}

void Drag(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
    const long long steps = args.size() > 4 ? ParseInteger(args[4], "STEPS") : 10;
    if (steps < 1 || steps > MaxSteps) throw ScriptError("STEPS must be from 1 to " + std::to_string(MaxSteps));
    input.Drag(Point(args, 0), Point(args, 2), static_cast<int>(steps));
}

void Pinch(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 3, 3, "pinch X Y SCALE");
    const double scale = ParseNumber(args[2], "SCALE");
    if (!(scale > 0) || !std::isfinite(scale) || scale > 100)
        throw ScriptError("SCALE must be a number above 0 and at most 100");
    input.Pinch(Point(args, 0), static_cast<float>(scale));
}

void Key(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "key back");
    if (args[0] != "back") throw ScriptError("key knows only \"back\", not " + Quoted(args[0]));
    input.BackKey();
}

// A panel that pops up or fades in is tapped once it is there, as a player would wait:
// at most this many frames.
constexpr int MaxSettleFrames = 120;

bool Settled(const Engine::SceneObject& object) {
    if (!object.GetComponent<Engine::RectTransform>()) return true;
    const Engine::Vector3 scale = object.GetTransform().LossyScale();
    const auto near1 = [](float v) { return std::abs(v - 1) < 0.01f; };
    return near1(scale.x) && near1(scale.y) && Engine::CanvasGroup::EffectiveAlpha(object) > 0.99f &&
           Engine::CanvasGroup::EffectiveBlocksRaycasts(object);
}

void Click(Engine::InputSimulator& input, ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "click PATH");
    Engine::Application& app = EngineOf(context);
    const std::string& path = args[0];
    const Engine::SceneObject* object = FindByPath(app, path);
    if (!object) throw ScriptError("click: nothing to click at " + Quoted(path));
    for (int i = 0; i < MaxSettleFrames && object->ActiveInHierarchy() && !Settled(*object); ++i) RunEngineFrames(context, 1);
    const auto rect = object->ActiveInHierarchy() ? app.WindowRectOf(*object) : std::nullopt;
    if (!rect) throw ScriptError("click: " + Quoted(path) + " is hidden");
    // Window rectangles have their corner at the top-left, so the centre is the same.
    const Engine::Vector2 centre{rect->x + rect->width / 2, rect->y + rect->height / 2};
    const Engine::Vector2 window = app.WindowSize();
    if (centre.x < 0 || centre.y < 0 || centre.x >= window.x || centre.y >= window.y)
        throw ScriptError("click: " + Quoted(path) + " is outside the window (its centre is at " +
                          std::to_string(static_cast<int>(centre.x)) + ", " + std::to_string(static_cast<int>(centre.y)) + ")");
    input.Tap(centre);
}

}  // namespace

void RegisterInputCommands(CommandTable& table) {
    auto input = std::make_shared<ScriptedInput>();
    const std::pair<const char*, InputHandler> commands[] = {
        {"tap", Tap}, {"press", Press}, {"release", Release}, {"drag", Drag},
        {"pinch", Pinch}, {"key", Key}, {"click", Click},
    };
    for (const auto& [name, handler] : commands) {
        table.Add(name, [input, handler = handler](ScriptContext& context, const ScriptArgs& args) {
            handler(input->For(context), context, args);
        });
    }
}

}  // namespace Tallgrass::App
