#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace Tallgrass::Helpers {

// The developer's frame-time label in the top-left corner, light text in a dark outline
// inside the safe area. Hidden until toggled (F3 or --fps); it keeps measuring while
// hidden, so it reads true the moment it appears. Put it on an object under a
// screen-space canvas that draws above the game's UI.
class FPSDisplay : public Engine::Graphic {
public:
    // Canvas units between the label and the screen's edges.
    static constexpr float SafeMargin = 24;

    FPSDisplay() { raycastTarget = false; }

    bool shown = false;
    void Toggle() { shown = !shown; }

    // "16.7 ms (60 fps)" for a frame time in seconds.
    static std::string Label(float frameSeconds);
    std::string Label() const { return Label(deltaTime); }
    float SmoothedDeltaTime() const { return deltaTime; }
    const Engine::Rect& LabelRect() const { return fpsRect; }
    const Engine::TextStyle& Style() const { return style; }

    void Draw(Engine::UIDrawContext& context, const Engine::Rect& screenRect) const override;
    bool ShowsSomething() const override { return shown; }

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    float deltaTime = 0;
    int w = 0;
    int h = 0;
    Engine::Rect fpsRect;  // logical screen space, origin bottom-left
    Engine::Color ipColor;
    Engine::TextStyle style;
};

}  // namespace Tallgrass::Helpers
