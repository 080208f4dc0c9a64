#pragma once

#include "core/Event.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {
class Application;
class Button;
class Input;
class RectTransform;
class SceneObject;
struct KeyPress;
}  // namespace Tallgrass::Engine

namespace Tallgrass::Presentation::Widgets {
class FocusRing;
}

namespace Tallgrass::Presentation::Hud {

class UIController;

// Tab and Shift+Tab move a ring between the buttons a tap could press now (FocusOrder):
// those of the panel on top, or of the HUD and the farm's signs when no panel is open, so
// every panel can be reached from the keyboard. Enter presses the button in the ring. The
// ring shows only while the keyboard is in use: a press of the mouse or a finger takes it
// away, and so does a change of the panel on top or its button's going.
//
// It sits on a canvas of its own above the panels; the ring follows its button's place,
// size and fade there.
class KeyboardFocus final : public Engine::Component {
public:
    explicit KeyboardFocus(Engine::Input& input);

    // The button in the ring, or none.
    Engine::Button* Focused() const { return focused; }
    void Move(bool backwards);
    void Press();
    void Clear();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate(float deltaTime) override;

private:
    void OnKey(const Engine::KeyPress& press);
    void FocusOn(Engine::Button& button);
    void ShowRing();
    bool FocusAlive() const;

    UIController* ui = nullptr;
    Engine::Button* focused = nullptr;
    // To tell whether the button still exists without touching it.
    const Engine::Component* focusedComponent = nullptr;
    Engine::SceneObject* focusedObject = nullptr;
    Engine::SceneObject* panelAtFocus = nullptr;
    Engine::RectTransform* ringRect = nullptr;
    Widgets::FocusRing* ring = nullptr;
    ScopedConnection keys;
    ScopedConnection pointers;
};

// The keyboard's focus on a canvas of its own ("KeyboardFocus"), above the panels.
KeyboardFocus& AddKeyboardFocus(Engine::Application& app);

}  // namespace Tallgrass::Presentation::Hud
