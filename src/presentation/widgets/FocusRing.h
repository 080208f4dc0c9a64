#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace Tallgrass::Presentation::Widgets {

// The ring around the button the keyboard would press: a water-blue band between ink
// lines, so it reads on cream cards and on the grass alike. It fills its own rectangle and takes no
// taps; a square rectangle rings a round button.
class FocusRing final : public Engine::Graphic {
public:
    static constexpr float Width = 16;
    // Of the outer edge, for rectangles that are not square (canvas units).
    float cornerRadius = 44;
    // Screen space: the ring is drawn only inside (a scroll list's view).
    bool clipped = false;
    Engine::Rect clip;

    FocusRing() { raycastTarget = false; }
    void Draw(Engine::UIDrawContext& context, const Engine::Rect& screenRect) const override;
};

}  // namespace Tallgrass::Presentation::Widgets
