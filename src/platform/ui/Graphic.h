#pragma once

// Graphic: a UI element that draws something in its RectTransform's rectangle and can be
// hit by the pointer (raycastTarget). Draw is const: it only reads the scene. The
// UIDrawContext carries the subtree's alpha and the canvas's mapping to the screen.

#include <optional>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Tallgrass::Engine {

class Graphics;
class RectTransform;

struct UIDrawContext {
    Graphics& graphics;
    float alpha = 1;   // canvas groups above
    float scale = 1;   // logical pixels per canvas unit (world-space canvases vary)
    // The canvas's own part of `scale`; the rest comes from scaled transforms above
    // (a panel popping up), which a text rasterises at a few steps of rather than at
    // every frame's size.
    float canvasScale = 1;
};

class Graphic : public Component {
public:
    using KindClass = Graphic;
    static constexpr ComponentKind Kind = ComponentKind::Graphic;
    Graphic() { AddKind(Kind); }

    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a button to show its state; multiplies `color` so game tints stay theirs.
    Color stateTint = Color::White();

    // Screen rectangle and drawing; `screenRect` is RectTransform::ScreenRect().
    virtual void Draw(UIDrawContext& context, const Rect& screenRect) const = 0;
    // A screen rectangle that holds every pixel Draw puts down for `screenRect`, so that
    // what lies off the screen (the plates of far areas, rows scrolled away) is skipped;
    // none when unknown, and then it is always drawn.
    virtual std::optional<Rect> Reach(const Rect& /*screenRect*/) const { return std::nullopt; }
    // Whether Draw puts any pixel down at full alpha: a clear blocker or an empty
    // text shows nothing (what the automation's `ui` listing leaves out).
    virtual bool ShowsSomething() const { return (color * stateTint).a > 0.001f; }
    RectTransform* GetRectTransform() const;
};

}  // namespace Tallgrass::Engine
