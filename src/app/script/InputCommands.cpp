/*
 * Checks the positions and amounts in a script's input commands and hands them to one shared input
 * simulator, which is created on first use and runs frames through a callback into the script
 * context. A wrapper built at registration fetches the simulator and passes it to the command's
 * handler. Most handlers only parse, check and forward. `click` does more: it finds an object by
 * path, waits for it to settle, makes sure a player could tap its centre, and then taps there.
 */
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/script/CommandTable.h"
#include "app/script/ElementView.h"
#include "app/script/EngineScript.h"
#include "app/script/ScriptContext.h"
#include "app/script/ScriptModules.h"
#include "platform/app/Application.h"
#include "platform/input/InputSimulator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

// Input commands: everything goes in as SDL events the next frames consume, the road a
// player's fingers take. Positions are window pixels, origin top-left.
namespace Tallgrass::App {
namespace {

// Bounds the length of a drag and keeps the later cast of STEPS to int in range.
constexpr long long MaxSteps = 10000;

// One simulated mouse and set of fingers for the whole script, so a press and a later
// release are one touch.
class ScriptedInput {
public:
    // The simulator is made at the first input command and not at registration, because it needs
    // the engine's window size; EngineOf throws if no engine is open. The frame callback holds a
    // reference to the context of that first command, so the context must outlive the simulator.
    Engine::InputSimulator& For(ScriptContext& context) {
        if (!simulator)
            simulator.emplace(EngineOf(context).WindowSize(), [&context] { RunEngineFrames(context, 1); });
        // `resize` may have changed it since.
        simulator->SetWindowSize(EngineOf(context).WindowSize());
        return *simulator;
    }

private:
    std::optional<Engine::InputSimulator> simulator;
};

using InputHandler = void (*)(Engine::InputSimulator&, ScriptContext&, const ScriptArgs&);

float Coordinate(const std::string& text, const std::string& what) {
    const double value = ParseNumber(text, what);
    // Points outside the window are allowed, so -50 passes, but 2000000 does not, nor does a value
    // that is not finite.
    if (!std::isfinite(value) || std::abs(value) > 1e6) throw ScriptError(what + " must be a window pixel, not " + Quoted(text));
    return static_cast<float>(value);
}

// `first` is the position of X, with Y right after it; Drag reads its two points at 0 and 2. The
// arguments are not counted here, so ExpectArgs must have run before.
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
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // rejected too.
    if (!(scale > 0) || !std::isfinite(scale) || scale > 100)
        throw ScriptError("SCALE must be a number above 0 and at most 100");
    input.Pinch(Point(args, 0), static_cast<float>(scale));
}

void Wheel(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 3, 3, "wheel X Y DY");
    const double notches = ParseNumber(args[2], "DY");
    if (!std::isfinite(notches) || std::abs(notches) > 100) throw ScriptError("DY must be a number of notches from -100 to 100");
    input.Wheel(Point(args, 0), static_cast<float>(notches));
}

// The keys the game answers to, by the names a tester writes (any case).
constexpr std::pair<const char*, Engine::Key> KeyNames[] = {
    {"f3", Engine::Key::F3}, {"f11", Engine::Key::F11}, {"enter", Engine::Key::Enter},
    {"return", Engine::Key::Enter}, {"tab", Engine::Key::Tab},
};
// Shown both in the unknown-key error and in the help for `key`. It is not built from KeyNames, so
// a key added there has to be added here by hand.
constexpr const char* KeyNamesText = "back (Escape), F3, F11, Enter or Tab, with Alt+ or Shift+ before it (Alt+Enter)";

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void Key(Engine::InputSimulator& input, ScriptContext&, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "key NAME");
    std::string name = Lower(args[0]);
    Engine::KeyPress press;
    // Strips one modifier after another until a pass finds none, so their order does not matter:
    // "shift+alt+enter" loses "shift+" in the first pass and "alt+" in the second, and the third
    // leaves "enter" and ends the loop. A prefix with nothing after it is not stripped, so "alt+"
    // alone ends as an unknown key.
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, flag] : {std::pair{"alt+", &press.alt}, std::pair{"shift+", &press.shift}})
            if (name.rfind(prefix, 0) == 0 && name.size() > std::string_view(prefix).size()) {
                *flag = true;
                name.erase(0, std::string_view(prefix).size());
                more = true;
            }
    }
    // The back key is Escape on a keyboard; a modifier does not change it.
    if (name == "back" || name == "escape" || name == "esc") return input.BackKey();
    for (const auto& [known, key] : KeyNames)
        if (name == known) {
            press.key = key;
            return input.PressKey(press);
        }
    throw ScriptError("unknown key " + Quoted(args[0]) + "; NAME is " + KeyNamesText);
}

// A panel that pops up or fades in is tapped once it is there, as a player would wait:
// at most this many frames.
constexpr int MaxSettleFrames = 120;

bool Settled(const Engine::SceneObject& object) {
    // An object without a RectTransform is not waited for.
    if (!object.GetComponent<Engine::RectTransform>()) return true;
    // This scale includes the ancestors', so a panel still growing holds back the buttons inside
    // it. At 0.995 an element counts as settled, at 0.95 it does not.
    const Engine::Vector3 scale = object.GetTransform().LossyScale();
    const auto near1 = [](float v) { return std::abs(v - 1) < 0.01f; };
    return near1(scale.x) && near1(scale.y) && Engine::CanvasGroup::EffectiveAlpha(object) > 0.99f &&
           Engine::CanvasGroup::EffectiveBlocksRaycasts(object);
}

// Fractions are cut off, so 412.7, 88.2 reads "412, 88". Only messages use this; the tap itself
// keeps the exact point.
std::string Pixel(Engine::Vector2 point) {
    return std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y));
}

void Click(Engine::InputSimulator& input, ScriptContext& context, const ScriptArgs& args) {
    ExpectArgs(args, 1, 1, "click PATH");
    Engine::Application& app = EngineOf(context);
    const std::string& path = args[0];
    const Engine::SceneObject* object = FindByPath(app, path);
    if (!object) throw ScriptError("click: nothing to click at " + Quoted(path));
    // Waits at most 120 frames, two seconds at the default frame time, and stops early if the
    // object is deactivated. Running out of frames is no error: an element whose lasting scale is
    // not 1 uses up the whole wait, and the checks below then decide.
    for (int i = 0; i < MaxSettleFrames && object->ActiveInHierarchy() && !Settled(*object); ++i) RunEngineFrames(context, 1);
    const auto rect = object->ActiveInHierarchy() ? app.WindowRectOf(*object) : std::nullopt;
    if (!rect) throw ScriptError("click: " + Quoted(path) + " is hidden");
    if (Engine::CanvasGroup::EffectiveAlpha(*object) <= 0.001f)
        throw ScriptError("click: " + Quoted(path) + " is hidden (fully transparent)");
    // A finger lands where the player sees the element's middle: it must be there, on
    // top, and willing.
    const Engine::Vector2 centre = rect->Center();
    if (!WindowBounds(app).Contains(centre))
        throw ScriptError("click: " + Quoted(path) + " is outside the window (its centre is at " + Pixel(centre) + ")");
    if (const Engine::SceneObject* view = ClippingAt(app, *object, centre))
        throw ScriptError("click: " + Quoted(path) + " is scrolled out of view in " + view->Path() + " (its centre is at " +
                          Pixel(centre) + ")");
    // TapTaker asks whether a component is enabled, not whether a button is interactable, so a
    // disabled button is still found and gets its own message. A taker that is not a Button skips
    // this test.
    if (const Engine::SceneObject* taker = TapTaker(*object))
        if (const auto* button = taker->GetComponent<Engine::Button>(); button && !button->IsInteractable())
            throw ScriptError("click: " + Quoted(path) + " is disabled");
    if (const Engine::SceneObject* cover = CoverAt(app, *object, centre))
        throw ScriptError("click: " + Quoted(path) + " is covered by " + cover->Path() + " at " + Pixel(centre));
    // No frame runs between the checks and this call, so they describe the scene as it stands when
    // the tap begins.
    input.Tap(centre);
}

}  // namespace

void RegisterInputCommands(CommandTable& table) {
    // Every handler below holds a share, so one simulator serves them all and lives as long as the
    // last of them.
    auto input = std::make_shared<ScriptedInput>();
    struct InputCommand {
        const char* name;
        CommandHelp help;
        InputHandler handler;
    };
    const InputCommand commands[] = {
        {"click",
         {"click PATH",
          "taps the centre of an element as a finger would, once it has finished opening; it fails when the "
          "element is missing, hidden, outside the window, scrolled out of view, covered by another or disabled. "
          "PATH may be a whole path or its unique end (`btnPlant`)"},
         Click},
        {"tap", {"tap X Y", "a tap at a window pixel (origin top-left)"}, Tap},
        {"press", {"press X Y", "the finger goes down there"}, Press},
        {"release", {"release X Y", "the finger lifts there"}, Release},
        {"drag", {"drag X1 Y1 X2 Y2 [STEPS]", "a finger drags from one pixel to the other in STEPS frames (10)"}, Drag},
        {"pinch", {"pinch X Y SCALE", "two fingers spread (SCALE above 1) or close about a pixel"}, Pinch},
        {"wheel", {"wheel X Y DY", "mouse-wheel notches over a pixel: up (positive) zooms in"}, Wheel},
        {"key", {"key NAME", std::string("a key goes down and up: ") + KeyNamesText}, Key},
    };
    for (const InputCommand& command : commands) {
        // The function pointer is copied into the lambda because `commands` is a local array that
        // is gone once registration returns.
        table.Add(command.name, command.help, [input, handler = command.handler](ScriptContext& context, const ScriptArgs& args) {
            // `For` runs before the handler checks its arguments, so without an engine that is the
            // error reported, even for a malformed line.
            handler(input->For(context), context, args);
        });
    }
}

}  // namespace Tallgrass::App
