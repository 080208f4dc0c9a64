/*
 * Builds a diagnostics canvas with one stretched label and a key listener beside it on the same
 * object. Key presses reach the listener through the input's event, and F3 only flips the label's
 * shown flag. The sorting order of the canvas decides what the label is drawn above.
 */
#include "presentation/diagnostics/FrameTimeOverlay.h"

#include "core/Event.h"
#include "platform/app/Application.h"
#include "platform/scene/Component.h"
#include "platform/ui/UIFactory.h"
#include "presentation/diagnostics/FPSDisplay.h"

namespace Tallgrass::Presentation::Diagnostics {
namespace {

// Listens for F3 while the label's object lives.
class FrameTimeToggle : public Engine::Component {
public:
    FrameTimeToggle(Engine::Input& input, Helpers::FPSDisplay& display) {
        // The lambda holds the display by reference, which works because the label and this
        // listener belong to the same object.
        connection = input.KeyPressed.Subscribe([&display](Engine::KeyPress press) {
            if (press.key == Engine::Key::F3) display.Toggle();
        });
    }

private:
    // Scoped, so destroying the listener also ends the subscription.
    ScopedConnection connection;
};

// Above every panel and dim layer the game will add.
constexpr int OverlaySortingOrder = 1000;

}  // namespace

void AddFrameTimeOverlay(Engine::Application& app, bool shown) {
    Engine::SceneObject& canvas = Engine::CreateCanvas(app.GetScene(), "Diagnostics", OverlaySortingOrder);
    Engine::SceneObject& label = Engine::CreateUIObject(canvas, "FrameTime");
    Engine::Stretch(label);
    Helpers::FPSDisplay& display = label.AddComponent<Helpers::FPSDisplay>();
    display.shown = shown;
    label.AddComponent<FrameTimeToggle>(app.GetInput(), display);
}

}  // namespace Tallgrass::Presentation::Diagnostics
